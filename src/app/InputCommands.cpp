#include "platform/input/GestureScript.h"
#include "platform/loop/ScriptCommands.h"

namespace qv {
namespace {

// The script's touch and key commands, registered when the program starts. `swipe` and `doubletap` are
// the hero's moves; these are the raw gestures the main page reads.
[[maybe_unused]] const bool kInputCommandsAdded = [] {
    ScriptCommands::Add("tap", GestureScript::Tap);
    ScriptCommands::Add("doubletouch", GestureScript::DoubleTap);
    ScriptCommands::Add("drag", GestureScript::Swipe);
    ScriptCommands::Add("key", GestureScript::Key);
    return true;
}();

}  // namespace
}  // namespace qv
