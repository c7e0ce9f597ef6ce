/*
 * Applies the registration macro to RecorderBehaviour in a single source file.
 */
#include "support/Recorder.h"

#include "platform/object/ComponentRegistry.h"

namespace qv::testing {
QV_REGISTER_COMPONENT(RecorderBehaviour);
}
