#pragma once
// A level's UI (UiTestScene, with an object pool) plus what the coin flights need: the three
// text templates under a RewardFx object of the canvas, the coin icon and a bonus counter with
// their bump clips, and a reward sound that counts its plays.
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/Animation.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/World.h"
#include "platform/ui/Text.h"
#include "support/NamedBlueprint.h"
#include "ui/UiTestScene.h"
#include "services/sound/CAudioVariantSource.h"
#include "ui/rewards/CObjectJumpTransformer.h"

namespace rewardtest {

// A template made in code whose copies carry a Text, as the content's do.
class TextBlueprint : public testsupport::NamedBlueprint {
public:
    using NamedBlueprint::NamedBlueprint;
    platform::SceneObject* Build(platform::World& world,
                                 platform::SceneObject* parent) const override {
        platform::SceneObject* object = NamedBlueprint::Build(world, parent);
        object->AddComponent<platform::Text>();
        return object;
    }
};

class RewardTestScene : public uitest::UiTestScene {
public:
    static constexpr float BumpSec = 0.25f;

    RewardTestScene() : UiTestScene(uitest::UiKind::ProductSpecific, /*with_pool=*/true) {
        platform::SceneObject& fx = world.CreateObject("RewardFx", &Object("Canvas"));
        reward_fx_ = &fx;
        fx.GetTransform().SetLocalPosition(platform::Vec3(3.0f, 4.0f, 0.0f));
        CRewardFlights& flights = ui->RewardFlights;
        flights.RewardText = &AddTemplate("RewardText", fx);
        flights.RewardTextVeryImportant = &AddTemplate("RewardTextVeryImportant", fx);
        flights.BonusText = &AddTemplate("BonusText", fx);
        flights.RewardText->GetTransform().SetLocalScale(platform::Vec3(0.5f));
        coin_icon = &AddBumper("CoinIcon", platform::Vec3(900.0f, 1800.0f, 0.0f));
        bonus_counter = &AddBumper("BonusCounter", platform::Vec3(100.0f, 1800.0f, 0.0f));
        flights.RewardDestination = coin_icon;
        flights.BonusDestination = bonus_counter;
        flights.BonusAnimation = bonus_counter->GetComponent<platform::Animation>();
        // Clips of their own, in turn: which one the UI's source holds tells how many played.
        for (int i = 0; i < SoundVariants; ++i) {
            CAudioVariantSource variant;
            variant.Clip = std::make_shared<platform::AudioClip>("Reward" + std::to_string(i), 0.1f);
            ui->RewardEffect.Clips.push_back(variant);
        }
    }

    platform::SceneObject& RewardFx() const { return *reward_fx_; }
    // The newest text under RewardFx (the templates come first).
    platform::SceneObject* NewestText() const {
        platform::SceneObject& fx = RewardFx();
        if (fx.ChildCount() <= 3) return nullptr;
        return &fx.GetChild(fx.ChildCount() - 1);
    }
    static platform::Animation& AnimationOf(platform::SceneObject& object) {
        return *object.GetComponent<platform::Animation>();
    }
    static bool Bumping(platform::SceneObject& object) { return AnimationOf(object).IsPlaying(); }

    platform::SceneObject* coin_icon = nullptr;
    platform::SceneObject* bonus_counter = nullptr;
    // Reward sounds played so far (fewer than SoundVariants), and the source they played on.
    std::size_t SoundsPlayed() const { return static_cast<std::size_t>(ui->RewardEffect.Ind); }
    platform::AudioSource* SoundSource() const {
        auto* source = Object("UICamera").GetComponent<platform::AudioSource>();
        return source && source->Clip() ? source : nullptr;
    }
    static constexpr int SoundVariants = 8;

    platform::SceneObject& AddBumper(const std::string& name, platform::Vec3 position) {
        platform::SceneObject& object = world.CreateObject(name, &Object("GamePlayPanel"));
        object.AddComponent<platform::Animation>().AddClip("Bump", BumpSec);
        object.GetComponent<platform::Animation>()->SetPlayAutomatically(false);
        object.GetTransform().SetPosition(position);
        return object;
    }

private:
    platform::SceneObject* reward_fx_ = nullptr;

    platform::Text& AddTemplate(const std::string& name, platform::SceneObject& parent) {
        platform::SceneObject& object = world.CreateObject(name, &parent);
        object.SetBlueprint(std::make_shared<TextBlueprint>(name));
        object.SetActive(false);
        return object.AddComponent<platform::Text>();
    }
};

}  // namespace rewardtest
