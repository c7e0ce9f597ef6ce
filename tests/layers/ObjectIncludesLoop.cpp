// The objects reaching up into the loop that ticks them: must not build.
#include "platform/loop/Engine.h"
#include "platform/object/GameObject.h"
