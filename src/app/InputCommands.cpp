#include "platform/input/GestureScript.h"
#include "platform/loop/ScriptCommands.h"

namespace qv {
namespace {

// The script's input commands, registered when the program starts.
[[maybe_unused]] const bool kInputCommandsAdded = [] {
    ScriptCommands::Add("tap", GestureScript::Tap);
    ScriptCommands::Add("doubletap", GestureScript::DoubleTap);
    ScriptCommands::Add("swipe", GestureScript::Swipe);
    ScriptCommands::Add("key", GestureScript::Key);
    return true;
}();

}  // namespace
}  // namespace qv
