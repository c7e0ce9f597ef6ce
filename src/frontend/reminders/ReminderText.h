#pragma once

#include <cstddef>
#include <string>

namespace qv {

// The interface texts of a right-to-left language are kept in display order (the game draws them as they
// stand); a desktop lays text out itself, so such a text goes to it in reading order again.
class ReminderText {
public:
    static std::string ForDesktop(const std::string& text, std::size_t column);
};

}  // namespace qv
