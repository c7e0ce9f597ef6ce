#pragma once

#include <string_view>

namespace qv {

// The dialogs' dump for headless scripts (`dump Dialogs`).
class DialogsDump {
public:
    static void Add(std::string_view owner);
};

}  // namespace qv
