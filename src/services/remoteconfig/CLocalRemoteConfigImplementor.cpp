#include "services/remoteconfig/CLocalRemoteConfigImplementor.h"

#include "platform/core/Clock.h"
#include "platform/scene/FieldReader.h"

void CLocalRemoteConfigImplementor::ReadFields(platform::FieldReader& fields) {
    fields.Read("ValuesFile", ValuesFile);
    fields.ReadClamped("FetchDelaySec", FetchDelaySec, 0.0f, 60.0f);
}

// The same clock as the start of the fetch in StartLoad, so the two times can be compared.
void CLocalRemoteConfigImplementor::Update() { service_.Advance(Time().UnscaledTimeSinceStart()); }

void CLocalRemoteConfigImplementor::StartLoad(std::function<void()> callback) {
    // The file named now: content sets it after construction.
    service_ = platform::LocalRemoteConfig(ValuesFile);
    service_.Fetch(Time().UnscaledTimeSinceStart(), FetchDelaySec, std::move(callback));
}

CRemoteConfigParamBase CLocalRemoteConfigImplementor::LoadRemoteConfigData(
    const CRemoteConfigParamBase& existing_class) {
    // Works on a copy: the caller's record stays as it was, and its numbers serve as the
    // fallbacks.
    CRemoteConfigParamBase param = existing_class;
    param.CustomDimension1 = service_.GetInt("CustomDimension1", param.CustomDimension1);
    param.CustomDimension2 = service_.GetInt("CustomDimension2", param.CustomDimension2);
    param.CustomDimension3 = service_.GetInt("CustomDimension3", param.CustomDimension3);
    return param;
}

std::string CLocalRemoteConfigImplementor::GetImplementorSpecificExperimentName() {
    return service_.GetString("ExperimentName", "");
}
