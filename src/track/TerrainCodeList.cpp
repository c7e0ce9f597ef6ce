/*
 * Works a plain string as a queue: codes join at the back and leave from the front.
 */
#include "track/TerrainCodeList.h"

namespace qv {

std::string_view TerrainCodeList::First(std::string_view list) { return list.substr(0, list.find(kSeparator)); }

void TerrainCodeList::DropFirst(std::string& list) {
    const std::size_t separator = list.find(kSeparator);
    // A last code has no separator behind it, so the list empties.
    if (separator == std::string::npos) list.clear();
    else list.erase(0, separator + 1);
}

void TerrainCodeList::Append(std::string& list, std::string_view code) {
    if (!list.empty()) list += kSeparator;
    list += code;
}

}  // namespace qv
