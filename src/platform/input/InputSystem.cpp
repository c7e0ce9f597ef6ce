#include "platform/input/InputSystem.h"

#include "platform/input/Input.h"
#include "platform/loop/Time.h"

namespace qv {

// Input is process-wide; an engine starts and ends with none of it left over.
InputSystem::InputSystem() { Input::Reset(); }

InputSystem::~InputSystem() { Input::Reset(); }

void InputSystem::BeginFrame() { Input::BeginFrameOnce(Time::frameCount); }

}  // namespace qv
