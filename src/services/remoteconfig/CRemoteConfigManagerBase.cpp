/*
 * Takes a remote configuration from fetch to announcement: Awake resolves the provider, Start
 * begins the fetch, and the fetch's callback loads the data and then publishes the record in
 * force. A publication that meets the closed gate only raises a flag, which Update tries again
 * each frame until the gate opens. Loading, copying and naming are virtual steps, so a subclass
 * decides what the record holds while the order of the steps stays here.
 */
#include "services/remoteconfig/CRemoteConfigManagerBase.h"

#include "app/subjects/CGameSubjects.h"
#include "app/subjects/CSOA.h"
#include "platform/core/Log.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/InterfaceCandidate.h"
#include "platform/scene/SceneObject.h"
#include "services/remoteconfig/CRemoteConfigObserverArgs.h"

namespace {

void ReadParam(platform::FieldReader& fields, const char* name, CRemoteConfigParamBase& param) {
    fields.ReadRecord(name, [&param](platform::FieldReader& record) {
        record.Read("CustomDimension1", param.CustomDimension1);
        record.Read("CustomDimension2", param.CustomDimension2);
        record.Read("CustomDimension3", param.CustomDimension3);
    });
}

}  // namespace

void CRemoteConfigManagerBase::ReadFields(platform::FieldReader& fields) {
    fields.Read("RemoteConfingEnabled", RemoteConfingEnabled);
    fields.ReadReference("RemoteConfigProvider", [this](platform::SceneObject& object) {
        RemoteConfigProvider = platform::InterfaceCandidate<IRemoteConfigImplementor>(object);
        // False when the object offers no candidate. A candidate can still fail the interface
        // check, which Awake makes and reports.
        return RemoteConfigProvider.Get() != nullptr;
    });
    fields.Read("SimulateConfigDataUpdate", SimulateConfigDataUpdate);
    ReadParam(fields, "InitialRemoteConfigParam", InitialRemoteConfigParam);
    ReadParam(fields, "CurrentRemoteConfigParam", CurrentRemoteConfigParam);
    ReadParam(fields, "SimulatedRemoteConfigParam", SimulatedRemoteConfigParam);
}

void CRemoteConfigManagerBase::Awake() {
    Instance = platform::Ref<CRemoteConfigManagerBase>(this);
    platform::Component* provider = RemoteConfigProvider.Get();
    if (!provider) return;
    // Once, here: a frame never looks the interface up.
    RemoteConfigImplementorIF = dynamic_cast<IRemoteConfigImplementor*>(provider);
    if (!RemoteConfigImplementorIF) {
        platform::Log::Error("CRemoteConfigManagerBase on \"" + Name() +
                             "\": RemoteConfigProvider (on \"" + provider->Name() +
                             "\") does not implement IRemoteConfigImplementor; nothing is loaded");
    }
    // Reached even when the cast failed; only a manager without a provider skips the reset and is
    // not kept across scene loads.
    ResetConfigParamsToDefaults();
    GetSceneObject().SetDontDestroyOnLoad(true);
}

void CRemoteConfigManagerBase::Start() {
    IRemoteConfigImplementor* implementor = LiveImplementor();
    if (!RemoteConfingEnabled || !implementor) return;
    // The fetch may outlive this manager; the callback asks for it again.
    const platform::Ref<CRemoteConfigManagerBase> self(this);
    implementor->StartLoad([self] {
        if (CRemoteConfigManagerBase* manager = self.Get()) manager->OnRemoteDataAvailable();
    });
}

void CRemoteConfigManagerBase::Update() {
    // Simulation goes first: with the gate open it publishes and clears the pending flag, so a
    // held publication and a simulated one in the same frame go out as one.
    if (SimulateConfigDataUpdate) {
        SimulatedPublish();
        SimulateConfigDataUpdate = false;
    }
    if (EnableLateRemoteDataPublish) PublishRemoteData();
}

void CRemoteConfigManagerBase::CopyFromTo(const CRemoteConfigParamBase& /*from*/,
                                          CRemoteConfigParamBase& /*to*/) {}

void CRemoteConfigManagerBase::ResetConfigParamsToDefaults() {
    // The order matters to a subclass that copies: the defaults reach the current record first and
    // the simulated one through it. Swapped, the simulated record would take the old current
    // values.
    CopyFromTo(InitialRemoteConfigParam, CurrentRemoteConfigParam);
    CopyFromTo(CurrentRemoteConfigParam, SimulatedRemoteConfigParam);
}

void CRemoteConfigManagerBase::LoadRemoteData() { ResetConfigParamsToDefaults(); }

void CRemoteConfigManagerBase::CopySimulatedConfigParamsToRemoteConfigParam() {
    CopyFromTo(SimulatedRemoteConfigParam, CurrentRemoteConfigParam);
}

std::string CRemoteConfigManagerBase::GenerateExperimentName(
    const CRemoteConfigParamBase& /*param*/) {
    return {};
}

bool CRemoteConfigManagerBase::PublishRemoteData() {
    // A closed gate keeps only the wish to publish, not the values. The record is read when the
    // publication goes out, so several blocked calls become one that carries the values of that
    // moment.
    if (!CanPublishRemoteConfigData) {
        EnableLateRemoteDataPublish = true;
        return false;
    }
    CRemoteConfigObserverArgs args;
    args.RemoteConfigParamBase = GetRemoteConfigParam();
    // Asked every time, as a subclass building the name from it would; the base ignores it.
    if (IRemoteConfigImplementor* implementor = LiveImplementor()) {
        implementor->GetImplementorSpecificExperimentName();
    }
    args.ExperimentName = GenerateExperimentName(args.RemoteConfigParamBase);
    // Cleared first: an observer may publish again.
    EnableLateRemoteDataPublish = false;
    CSOA::Publish(CGameSubjects::RemoteConfigDataLoaded, args);
    return true;
}

void CRemoteConfigManagerBase::SimulatedPublish() {
    CopySimulatedConfigParamsToRemoteConfigParam();
    PublishRemoteData();
}

void CRemoteConfigManagerBase::OnRemoteDataAvailable() {
    LoadRemoteData();
    PublishRemoteData();
}

IRemoteConfigImplementor* CRemoteConfigManagerBase::LiveImplementor() const {
    // The cached interface pointer cannot tell whether its component still lives, so the provider
    // reference is asked first. After a failed cast the cache is null and so is the result.
    return RemoteConfigProvider.Get() ? RemoteConfigImplementorIF : nullptr;
}
