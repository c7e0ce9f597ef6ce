#pragma once

#include <string>
#include <string_view>

namespace qv {

// The terrain code list: chunk codes oldest first joined by ';' ("A00;A03;B01"); "" holds no codes.
class TerrainCodeList {
public:
    static constexpr char kSeparator = ';';

    // The text before the first separator (the whole list when there is none).
    static std::string_view First(std::string_view list);
    // Removes the first code and its separator.
    static void DropFirst(std::string& list);
    static void Append(std::string& list, std::string_view code);
};

}  // namespace qv
