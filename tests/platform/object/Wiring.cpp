/*
 * Registers Wiring so that scene data can create it by name.
 */
#include "Wiring.h"

#include "platform/object/ComponentRegistry.h"

namespace qv::testing {
QV_REGISTER_COMPONENT(Wiring);
}
