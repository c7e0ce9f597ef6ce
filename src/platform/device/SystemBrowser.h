#pragma once

#include <string_view>

namespace qv {

// Opens web addresses in the desktop's browser. A run without a window has no desktop to hand them to, so
// it only logs the address.
class SystemBrowser {
public:
    // False when the address is no http(s) or store address or the desktop refused it (logged).
    static bool Open(std::string_view url);
    static bool IsOpenableAddress(std::string_view url);
};

}  // namespace qv
