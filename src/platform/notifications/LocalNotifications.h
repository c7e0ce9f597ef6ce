#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace qv {

// One reminder as the game hands it to the device: shown delaySeconds from now, then every repeatSeconds
// (0: once).
struct LocalNotification {
    int id = 0;
    std::int64_t delaySeconds = 0;
    std::int64_t repeatSeconds = 0;
    std::string title;
    std::string message;
    std::array<std::uint8_t, 4> colour{255, 255, 255, 255};  // RGBA
    std::string largeIcon;
};

// The device's local-notification facility: schedules notifications by id that appear while the game is
// closed, and cancels them.
class LocalNotifications {
public:
    virtual ~LocalNotifications() = default;

    // Replaces any notification pending under the same id.
    virtual void Send(const LocalNotification& notification) = 0;
    // Nothing happens when none is pending under id.
    virtual void Cancel(int id) = 0;

    // The installed facility, else one that keeps the notifications in memory (headless runs and tests).
    static LocalNotifications& Current();
    // nullptr goes back to the in-memory one; the caller keeps the facility alive.
    static void Install(LocalNotifications* facility);

private:
    static inline LocalNotifications* installed_ = nullptr;
};

}  // namespace qv
