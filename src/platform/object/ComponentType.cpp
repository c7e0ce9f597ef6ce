/*
 * Numbers each class by the map's size before insertion: the first gets 0, and a class asked again
 * keeps its number.
 */
#include "platform/object/ComponentType.h"

#include <typeindex>
#include <unordered_map>

namespace qv {

signed char ComponentType::relations_[kRemembered][kRemembered] = {};

int ComponentType::IdOf(const std::type_info& type) {
    static std::unordered_map<std::type_index, int> ids;
    const auto [found, added] = ids.try_emplace(std::type_index(type), static_cast<int>(ids.size()));
    return found->second;
}

}  // namespace qv
