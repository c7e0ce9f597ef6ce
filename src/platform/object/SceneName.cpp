#include "platform/object/SceneName.h"

#include <algorithm>

namespace qv {
namespace {

// ASCII alone: a locale's idea of a letter must not decide which files a name reaches.
bool IsNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

}  // namespace

bool SceneName::IsValid(std::string_view name) {
    return !name.empty() && name.size() <= kMaxLength && std::ranges::all_of(name, IsNameCharacter);
}

std::string SceneName::Expected() {
    return "a scene name (letters, digits, '_' and '-', at most " + std::to_string(kMaxLength) + "; not a path)";
}

}  // namespace qv
