/*
 * Exposes alpha to scene data and to animation, where it is channel 0 and other names give -1.
 */
#include "platform/ui/UiFade.h"

namespace qv {

void UiFade::VisitFields(FieldVisitor& visitor) { visitor("alpha", alpha); }

int UiFade::FindAnimatedProperty(std::string_view name) const { return name == "alpha" ? 0 : -1; }

float UiFade::GetAnimatedProperty(int) const { return alpha; }

void UiFade::SetAnimatedProperty(int, float value) { alpha = value; }

}  // namespace qv
