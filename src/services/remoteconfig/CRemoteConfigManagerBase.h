#pragma once
// Values a remote-configuration service can change (an A/B test's group, say). The manager asks
// its implementor to fetch them and announces the values in force on the remote-config-loaded
// subject. Announcing waits while a scene is being replaced: the scene manager closes the gate
// before each load, the new scene's app opens it, and a publication that met the closed gate
// goes out on the first frame after it opens, once. Subclasses fill the copy and naming steps;
// here they are empty, so the records keep the defaults and the experiment name is empty.
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "services/remoteconfig/CRemoteConfigParamBase.h"
#include "services/remoteconfig/IRemoteConfigImplementor.h"

class CRemoteConfigManagerBase : public platform::Component {
public:
    static inline platform::Ref<CRemoteConfigManagerBase> Instance;

    void ReadFields(platform::FieldReader& fields) override;
    // Becomes the instance; with a provider, resolves it, resets the records to the defaults
    // and stays across scene loads.
    void Awake() override;
    // Starts the fetch when enabled and an implementor is there.
    void Start() override;
    // A simulated update, then a publication held back by the gate.
    void Update() override;

    virtual void SetCanPublishRemoteConfigData(bool val) { CanPublishRemoteConfigData = val; }
    bool GetCanPublishRemoteConfigData() const { return CanPublishRemoteConfigData; }

    virtual void CopyFromTo(const CRemoteConfigParamBase& from, CRemoteConfigParamBase& to);
    virtual void ResetConfigParamsToDefaults();
    virtual void LoadRemoteData();
    virtual CRemoteConfigParamBase& GetRemoteConfigParam() { return CurrentRemoteConfigParam; }
    virtual void CopySimulatedConfigParamsToRemoteConfigParam();
    virtual CRemoteConfigParamBase& GetSimulatedRemoteConfigParam() {
        return SimulatedRemoteConfigParam;
    }
    virtual std::string GenerateExperimentName(const CRemoteConfigParamBase& param);

    // Announces the values in force, or, with the gate closed, keeps the publication pending;
    // whether it went out.
    bool PublishRemoteData();
    // The simulated values become the values in force and are announced.
    void SimulatedPublish();

    // Per scene.
    bool RemoteConfingEnabled = false;
    platform::Ref<platform::Component> RemoteConfigProvider;
    bool SimulateConfigDataUpdate = false;
    CRemoteConfigParamBase InitialRemoteConfigParam;
    CRemoteConfigParamBase CurrentRemoteConfigParam;
    CRemoteConfigParamBase SimulatedRemoteConfigParam;

    // The provider as an implementor, resolved at creation; null without one.
    IRemoteConfigImplementor* RemoteConfigImplementorIF = nullptr;
    bool EnableLateRemoteDataPublish = false;

protected:
    bool CanPublishRemoteConfigData = false;

private:
    // The fetch's callback: the values are in.
    void OnRemoteDataAvailable();
    IRemoteConfigImplementor* LiveImplementor() const;
};
