#pragma once
// The player's coin balance and the first-launch set-up of the stored settings; one per level
// scene, on the app's scene object. The balance lives in the preference store and is read again
// by every new instance.
#include "app/subjects/IObserver.h"
#include "foundation/CTickTock.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class CUserPersistentData : public platform::Component, public IObserver {
public:
    static inline platform::Ref<CUserPersistentData> Instance;

    void ReadFields(platform::FieldReader& fields) override;
    void Awake() override;
    void Update() override;

    // Resets on ResetAllNonvolatileData; whoever wants that subscribes this component.
    void UpdateObserver(CObserverArgs* obj) override;

    virtual void Save();
    // Clears the stored balance and first-launch mark; the balance in memory stays until the
    // next instance, which does the first-launch set-up again.
    virtual void Reset();
    virtual void AddCoins(int val);
    // False, with nothing changed, when the balance is too small (or `val` is negative).
    virtual bool SpendCoins(int val);
    virtual int GetTotalCoins();

    int GetInitialCoinValue() const { return InitialCoinValue; }
    bool GetIsFirstTimeLaunch() const { return IsFirstTimeLaunch; }

    static constexpr float DebugResetSpacingSec = 5.0f;
    static constexpr int DebugCoinGift = 10000;

    int TotalCoins = 0;
    int InitialCoinValue = 0;  // per scene
    bool ForceReset = false;   // per scene
    bool IsFirstTimeLaunch = false;
    CTickTock Timer;

private:
    void ReadDebugKeys();
};
