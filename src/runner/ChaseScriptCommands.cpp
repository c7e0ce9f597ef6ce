// Headless script commands of the chaser and the follow camera, for scenes without a main page:
//   chaser restart     the chaser starts its run behind the hero (as when play begins)
//   chaser near|far    the hub's distanceEnemy set to 1 or 2 (a stumble, a retreat)
//   camera TRIGGER     fires the trigger on the main camera's animator ("TriPlay" starts the run view)
// `dump Chaser` and `dump Camera` show their state.
#include "runner/ChaseScriptCommands.h"

#include "core/Modules.h"
#include "platform/anim/Animator.h"
#include "platform/loop/ScriptCommands.h"
#include "platform/object/GameObject.h"
#include "platform/object/StateDump.h"
#include "runner/CameraController.h"
#include "runner/EnemyController.h"

namespace qv {
namespace {

EnemyController* SceneChaser() {
    const auto& live = EnemyController::Live();
    return live.empty() ? nullptr : live.back();
}

CameraController* SceneCamera() {
    GameObject* camera = GameObject::Find("MainCamera");
    return camera != nullptr ? camera->GetComponent<CameraController>() : nullptr;
}

std::string ChaserCommand(ScriptSession&, const std::vector<std::string>& arguments) {
    EnemyController* chaser = SceneChaser();
    if (chaser == nullptr) return "chaser: there is no EnemyController in the scene";
    if (arguments.size() != 1) return "chaser needs one of restart, near, far";
    if (arguments[0] == "restart") chaser->ReStart(false);
    else if (arguments[0] == "near") Modules::distanceEnemy = 1;
    else if (arguments[0] == "far") Modules::distanceEnemy = 2;
    else return "chaser: unknown '" + arguments[0] + "'";
    return {};
}

std::string CameraCommand(ScriptSession&, const std::vector<std::string>& arguments) {
    CameraController* camera = SceneCamera();
    if (camera == nullptr) return "camera: there is no CameraController on MainCamera";
    if (arguments.size() != 1) return "camera needs one animator trigger";
    Animator* animator = camera->gameObject().GetComponent<Animator>();
    if (animator == nullptr) return "camera: MainCamera has no Animator";
    animator->SetTrigger(arguments[0]);
    return {};
}

nlohmann::json DumpWithPosition(Component* component) {
    if (component == nullptr) return {{"missing", true}};
    nlohmann::json dump = StateDump::Fields(*component);
    const Vector3 position = component->transform().position();
    dump["position"] = {position.x, position.y, position.z};
    return dump;
}

}  // namespace

void ChaseScriptCommands::Add(std::string_view owner) {
    ScriptCommands::Add("chaser", owner, ChaserCommand);
    ScriptCommands::Add("camera", owner, CameraCommand);
    ScriptCommands::AddDump("Chaser", owner, [] { return DumpWithPosition(SceneChaser()); });
    ScriptCommands::AddDump("Camera", owner, [] { return DumpWithPosition(SceneCamera()); });
}

}  // namespace qv
