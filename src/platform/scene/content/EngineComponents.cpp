/*
 * Ties the type names written in content to the engine's component classes, in whichever registry
 * the caller passes. Each line instantiates the registry's Register template for one class, which
 * records its type and a factory that default-constructs it. That needs the complete class, hence
 * a header for each one. Afterwards Create can build these components from their names, and NameOf
 * can give the names back.
 */
#include "platform/scene/content/EngineComponents.h"

#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/camera/AimComposer.h"
#include "platform/camera/Camera.h"
#include "platform/camera/CameraBrain.h"
#include "platform/camera/ClearShotCamera.h"
#include "platform/camera/FollowBody.h"
#include "platform/camera/Noise.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/track/TrackGround.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/track/TrackRoad.h"
#include "platform/scene/content/ComponentRegistry.h"
#include "platform/sdk/review/ReviewCard.h"
#include "platform/spline/TrackSplineComponent.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ClipPopFade.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/Outline.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiEventSystem.h"
#include "platform/ui/UiParticleSystem.h"

namespace platform {

// Has to run before content using these names is built, since Create gives null for an unknown
// name. A second run on the same registry replaces each entry with an equal one and logs no
// warning, as the classes match. A class registered later under one of these names takes the name
// over.
void RegisterEngineComponents(ComponentRegistry& registry) {
    // Physics
    registry.Register<BoxCollider>("BoxCollider");
    // The string is what content has to match, not the class name: a renamed class can keep its
    // string, but a changed string leaves content with the old one unbuildable.
    registry.Register<TrackSplineComponent>("TrackSplineComponent");
    registry.Register<RigidBody>("RigidBody");
    registry.Register<TrackGround>("TrackGround");
    // Camera and the virtual-camera rig
    registry.Register<Camera>("Camera");
    registry.Register<CameraBrain>("CameraBrain");
    registry.Register<ClearShotCamera>("ClearShotCamera");
    registry.Register<VirtualCamera>("VirtualCamera");
    registry.Register<FollowBody>("FollowBody");
    registry.Register<AimComposer>("AimComposer");
    registry.Register<Noise>("Noise");
    // Animation
    registry.Register<Animator>("Animator");
    registry.Register<Animation>("Animation");
    // Rendering
    registry.Register<MeshRenderer>("MeshRenderer");
    registry.Register<ParticleSystem>("ParticleSystem");
    registry.Register<BlobShadow>("BlobShadow");
    registry.Register<RenderSettings>("RenderSettings");
    registry.Register<TrackRoad>("TrackRoad");
    // The groups only help the reader: the registry's maps sort by key and no name here repeats,
    // so the order of the calls has no effect.
    registry.Register<ClipPopFade>("ClipPopFade");
    // Audio
    registry.Register<AudioSource>("AudioSource");
    registry.Register<AudioListener>("AudioListener");
    // UI
    registry.Register<Canvas>("Canvas");
    registry.Register<RectTransform>("RectTransform");
    registry.Register<CanvasGroup>("CanvasGroup");
    registry.Register<Text>("Text");
    registry.Register<Image>("Image");
    registry.Register<Outline>("Outline");
    registry.Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    // Create matches the whole name, so this entry and "ParticleSystem" never stand in for each
    // other.
    registry.Register<UiParticleSystem>("UiParticleSystem");
    registry.Register<Button>("Button");
    registry.Register<Toggle>("Toggle");
    registry.Register<Slider>("Slider");
    registry.Register<UiEventSystem>("UiEventSystem");
    registry.Register<Joystick>("Joystick");
    // Outside services' stand-ins
    registry.Register<ReviewCard>("ReviewCard");
}

}  // namespace platform
