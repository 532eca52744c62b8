/*
 * Runs the life of a stored upgrade level: Awake filters the configured listeners, loads or
 * creates the stored level and then hands itself to the listeners. Upgrade pays through
 * CUserPersistentData at the price the calculator names, raises the level and stores it. Listeners
 * are held as component references and cast to their interface at each use, so one that has been
 * destroyed is noticed.
 */
#include "progression/upgrade/CUpgradableObjectBase.h"

#include "platform/core/Log.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/InterfaceCandidate.h"
#include "platform/scene/SceneObject.h"
#include "progression/CPrefKeyManager.h"
#include "progression/CUserPersistentData.h"
#include "progression/upgrade/IUpgradeListener.h"
#include "progression/upgrade/IUpgradeMethod.h"

void CUpgradableObjectBase::ReadFields(platform::FieldReader& fields) {
    fields.Read("UpgradeCostCalculator", UpgradeCostCalculator);
    fields.Read("PublicKey", PublicKey);
    fields.Read("PrivateKeyInd", PrivateKeyInd);
    fields.Read("MaxLevel", MaxLevel);
    // The first callback sizes the list, so that the setters can write by index; each setter
    // captures its own `i` by value because it is used after the callback has returned.
    fields.ReadReferenceList(
        "UpgradeListners",
        [this](std::size_t n) { UpgradeListners.assign(n, platform::Ref<platform::Component>()); },
        [this](std::size_t i) -> platform::FieldReader::ReferenceSetter {
            return [this, i](platform::SceneObject& object) {
                UpgradeListners[i] = platform::InterfaceCandidate<IUpgradeListener>(object);
                return true;  // one that does not fit is reported at creation and skipped
            };
        });
}

void CUpgradableObjectBase::Awake() {
    Listeners.clear();
    for (std::size_t i = 0; i < UpgradeListners.size(); ++i) {
        const platform::Ref<platform::Component>& ref = UpgradeListners[i];
        if (AsListener(ref)) {
            Listeners.push_back(ref);
            continue;
        }
        const std::string entry = "UpgradeListners[" + std::to_string(i) + "]";
        if (!ref.Get()) {
            ReportError(entry + " is not assigned; skipped");
        } else {
            ReportError(entry + " (on \"" + ref->Name() +
                        "\") does not implement IUpgradeListener; skipped");
        }
    }
    int stored = 0;
    // The stored level is taken without a check against MaxLevel; one above it simply counts as
    // full, since IsFull compares with >=.
    if (CPrefKeyManager::GetKeyVal(StorageKey(), stored)) {
        CurrentLevel = stored;
    } else {
        Save();  // the first level is the component's own initial one
    }
    // Comes after the level is known, so a listener that asks for it inside SetUpgradable gets the
    // stored one.
    for (const auto& listener : Listeners) {
        if (IUpgradeListener* l = AsListener(listener)) l->SetUpgradable(*this);
    }
}

std::string CUpgradableObjectBase::StorageKey() const {
    // PublicKey "speed" with PrivateKeyInd 2 gives "pub:speed:priv2:currlevel". Levels already
    // stored are found only by this exact text, so a change of format loses them.
    return "pub:" + PublicKey + ":priv" + std::to_string(PrivateKeyInd) + ":currlevel";
}

IUpgradeListener* CUpgradableObjectBase::AsListener(const platform::Ref<platform::Component>& ref) {
    // A dynamic_cast of a null pointer is null, so an empty reference and a component without the
    // interface give the same answer; Awake tells them apart for its messages.
    return dynamic_cast<IUpgradeListener*>(ref.Get());
}

void CUpgradableObjectBase::ReportError(const std::string& problem) const {
    platform::Log::Error("CUpgradableObjectBase on \"" + Name() + "\": " + problem);
}

IUpgradeMethod* CUpgradableObjectBase::CostMethod() const {
    IUpgradeMethod* method = UpgradeCostCalculator.Get();
    if (!method) ReportError("UpgradeCostCalculator is not assigned!");
    return method;
}

int CUpgradableObjectBase::GetCost() {
    IUpgradeMethod* method = CostMethod();
    // The 0 means that there is no calculator, not that the level is free; Upgrade rules this case
    // out before it asks for the cost.
    return method ? method->GetCost(CurrentLevel) : 0;
}

// Each check that can refuse comes before the level changes, and the level rises only once the
// coins are spent. With 600 coins and a price of 250, two calls succeed and leave 100, and the
// third returns false.
bool CUpgradableObjectBase::Upgrade() {
    if (IsFull()) return false;
    if (!CostMethod()) return false;
    CUserPersistentData* user_data = CUserPersistentData::Instance.Get();
    if (!user_data) {
        ReportError("no CUserPersistentData to pay the upgrade with");
        return false;
    }
    const int cost = GetCost();
    if (user_data->GetTotalCoins() < cost) return false;
    // SpendCoins can still refuse here, for a negative cost, and then the level stays as it was.
    if (!user_data->SpendCoins(cost)) return false;
    ++CurrentLevel;
    Save();
    return true;
}

void CUpgradableObjectBase::Save() { CPrefKeyManager::SetKeyVal(StorageKey(), CurrentLevel); }

float CUpgradableObjectBase::GetUpgradeIncrement() {
    IUpgradeListener* first = Listeners.empty() ? nullptr : AsListener(Listeners.front());
    if (!first) {
        ReportError("GetUpgradeIncrement needs an upgrade listener and has none");
        return 0.0f;
    }
    return first->GetUpgradeIncrement();
}

void CUpgradableObjectBase::SetUpgradeListner(LevelListener listner) {
    upgrade_listener_ = std::move(listner);
    // An empty function clears the stored listener and is not called.
    if (upgrade_listener_) upgrade_listener_(CurrentLevel);
}
