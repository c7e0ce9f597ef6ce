/*
 * Keeps the one list of property names that clip data may use, starting with the built-in ones.
 */
#include "platform/anim/AnimatableProperties.h"

#include <algorithm>
#include <string>
#include <vector>

namespace qv {
namespace {
// The list is created on first use, so a Declare during static initialisation finds it ready.
std::vector<std::string>& DeclaredNames() {
    static std::vector<std::string> names{"alpha", "color.r", "color.g", "color.b", "color.a", "fillAmount"};
    return names;
}
}  // namespace

// Declaring a name again changes nothing.
bool AnimatableProperties::Declare(std::string_view name) {
    if (!IsDeclared(name)) DeclaredNames().emplace_back(name);
    return true;
}

bool AnimatableProperties::IsDeclared(std::string_view name) {
    const std::vector<std::string>& names = DeclaredNames();
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace qv
