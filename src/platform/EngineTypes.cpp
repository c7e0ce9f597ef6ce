/*
 * Fills two registries at start-up: the component types and the commands that scripts can call by
 * name. RegisterEngineTypes runs both lists, and nothing here registers itself, so neither list
 * takes effect until that call. Entries of both kinds carry the same owner text.
 */
#include "platform/EngineTypes.h"

#include <string_view>

#include "platform/anim/Animator.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/GestureScript.h"
#include "platform/loop/ScriptCommands.h"
#include "platform/loop/SessionScript.h"
#include "platform/object/ComponentRegistry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/CurvedWorld.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/ScreenshotScript.h"
#include "platform/render/SkyBackdrop.h"
#include "platform/ui/Button.h"
#include "platform/ui/ButtonScript.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Gradient.h"
#include "platform/ui/Label.h"
#include "platform/ui/PanelBody2D.h"
#include "platform/ui/ScrollArea.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/TouchArea.h"
#include "platform/ui/UiFade.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"

namespace qv {
namespace {

// A view of a string literal, which lives as long as the program, so a registry may keep it
// without copying.
constexpr std::string_view kOwner = "engine";

// Each type stands here once, since a second entry under the same name throws. A new engine
// component needs one line here and its header among the includes.
void RegisterComponents() {
    ComponentRegistry::Add<Animator>(kOwner);
    ComponentRegistry::Add<ClipPlayer>(kOwner);
    ComponentRegistry::Add<AudioSource>(kOwner);
    ComponentRegistry::Add<BoxCollider>(kOwner);
    ComponentRegistry::Add<CapsuleCollider>(kOwner);
    ComponentRegistry::Add<Rigidbody>(kOwner);
    ComponentRegistry::Add<SphereCollider>(kOwner);
    ComponentRegistry::Add<Camera>(kOwner);
    ComponentRegistry::Add<CurvedWorld>(kOwner);
    ComponentRegistry::Add<Light>(kOwner);
    ComponentRegistry::Add<MeshRenderer>(kOwner);
    ComponentRegistry::Add<ParticleEmitter>(kOwner);
    ComponentRegistry::Add<SkyBackdrop>(kOwner);
    ComponentRegistry::Add<Button>(kOwner);
    ComponentRegistry::Add<Canvas>(kOwner);
    ComponentRegistry::Add<Gradient>(kOwner);
    ComponentRegistry::Add<Label>(kOwner);
    ComponentRegistry::Add<PanelBody2D>(kOwner);
    ComponentRegistry::Add<ScrollArea>(kOwner);
    ComponentRegistry::Add<Slider>(kOwner);
    ComponentRegistry::Add<TextInput>(kOwner);
    ComponentRegistry::Add<TouchArea>(kOwner);
    ComponentRegistry::Add<UiImage>(kOwner);
    ComponentRegistry::Add<UiRect>(kOwner);
    ComponentRegistry::Add<UiFade>(kOwner);
}

// The handlers are only handed over here, not run. The text is the name a script uses, and it need
// not match the function's name.
void RegisterScriptCommands() {
    ScriptCommands::Add("wait", kOwner, SessionScript::Wait);
    ScriptCommands::Add("dump", kOwner, SessionScript::Dump);
    // The raw gestures the pages read; the game adds the hero's own `swipe` and `doubletap`.
    ScriptCommands::Add("tap", kOwner, GestureScript::Tap);
    // Runs GestureScript::DoubleTap under another name, because the game registers its own
    // `doubletap` later and a name taken twice throws.
    ScriptCommands::Add("doubletouch", kOwner, GestureScript::DoubleTap);
    // The same holds for GestureScript::Swipe: `swipe` is left free for the game's command.
    ScriptCommands::Add("drag", kOwner, GestureScript::Swipe);
    ScriptCommands::Add("key", kOwner, GestureScript::Key);
    // This one goes to ButtonScript, while the four commands above it go to GestureScript.
    ScriptCommands::Add("click", kOwner, ButtonScript::Click);
    ScriptCommands::Add("screenshot", kOwner, ScreenshotScript::Screenshot);
}

}  // namespace

void RegisterEngineTypes() {
    RegisterComponents();
    RegisterScriptCommands();
}

}  // namespace qv
