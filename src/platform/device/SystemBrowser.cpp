/*
 * Checks an address, then hands it to SDL for the desktop to open, or just logs it when no real
 * window system is in use. Open returns true in the logging case too, so true does not mean that a
 * browser appeared.
 */
#include "platform/device/SystemBrowser.h"

#include <string>

#include <SDL2/SDL.h>

#include "platform/device/Log.h"

namespace qv {

namespace {
constexpr std::size_t kMaxAddressLength = 512;

bool HasWindowSystem() {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return false;
    const char* driver = SDL_GetCurrentVideoDriver();
    // SDL's offscreen and dummy drivers show no windows, so they count as having no desktop.
    return driver != nullptr && std::string_view(driver) != "offscreen" && std::string_view(driver) != "dummy";
}
}  // namespace

bool SystemBrowser::IsOpenableAddress(std::string_view url) {
    const bool known = url.starts_with("https://") || url.starts_with("http://") || url.starts_with("market://");
    return known && url.size() <= kMaxAddressLength && url.find_first_of(" \t\r\n\"'") == std::string_view::npos;
}

bool SystemBrowser::Open(std::string_view url) {
    if (!IsOpenableAddress(url)) {
        Log::Error("browser: '" + std::string(url.substr(0, kMaxAddressLength)) + "' is no address to open");
        return false;
    }
    const std::string address(url);
    if (!HasWindowSystem()) {
        Log::Info("browser: would open " + address);
        return true;
    }
    if (SDL_OpenURL(address.c_str()) != 0) {
        Log::Warning("browser: the desktop could not open " + address + ": " + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace qv
