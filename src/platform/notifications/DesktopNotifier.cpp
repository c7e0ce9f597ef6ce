/*
 * Builds a D-Bus Notify call with sd-bus, sends it and reads back the id the service assigns. Each
 * Post opens its own connection and waits for the reply, so it can block its caller. The sd-bus
 * calls used here report failure as a negative errno value, which is why messages are made from
 * -result. Delay, repeat and the notification's own id are not sent, so timing is up to the
 * caller.
 */
#include "platform/notifications/DesktopNotifier.h"

#include <systemd/sd-bus.h>

#include <cstdio>
#include <cstring>
#include <memory>

namespace qv {

namespace {

// Five seconds, the unit sd_bus_call expects being microseconds.
constexpr std::uint64_t kReplyTimeoutMicroseconds = 5'000'000;
constexpr int kExpireAsServerChooses = -1;
constexpr unsigned char kUrgencyNormal = 1;

struct BusCloser {
    // Flushes queued messages before closing the connection and dropping the reference.
    void operator()(sd_bus* bus) const { sd_bus_flush_close_unref(bus); }
};
struct MessageUnref {
    void operator()(sd_bus_message* message) const { sd_bus_message_unref(message); }
};
using Bus = std::unique_ptr<sd_bus, BusCloser>;
using Message = std::unique_ptr<sd_bus_message, MessageUnref>;

Bus OpenSessionBus(std::string& error) {
    sd_bus* bus = nullptr;
    const int result = sd_bus_open_user(&bus);
    if (result < 0) {
        error = std::string("no session bus (") + std::strerror(-result) + ")";
        return nullptr;
    }
    return Bus(bus);
}

// The Notify call's arguments: (app_name, replaces_id, app_icon, summary, body, actions, hints, expire_timeout).
int AppendNotify(sd_bus_message* call, const LocalNotification& notification, const std::string& colour) {
    // Arguments must be appended in the order of the signature, and the first failure skips the
    // rest. The 0 for replaces_id asks for a new notification instead of replacing one already
    // shown.
    int result =
        sd_bus_message_append(call, "susss", DesktopNotifier::kApplicationName, 0u, notification.largeIcon.c_str(),
                              notification.title.c_str(), notification.message.c_str());
    // The 0 is the array's element count: no actions.
    if (result >= 0) result = sd_bus_message_append(call, "as", 0);
    if (result >= 0) result = sd_bus_message_open_container(call, 'a', "{sv}");
    // Each hint is a dictionary entry: the key, then the variant's type, then its value.
    if (result >= 0) result = sd_bus_message_append(call, "{sv}", "desktop-entry", "s", DesktopNotifier::kDesktopEntry);
    if (result >= 0) result = sd_bus_message_append(call, "{sv}", "urgency", "y", kUrgencyNormal);
    if (result >= 0) result = sd_bus_message_append(call, "{sv}", DesktopNotifier::kColourHint, "s", colour.c_str());
    if (result >= 0) result = sd_bus_message_close_container(call);
    if (result >= 0) result = sd_bus_message_append(call, "i", kExpireAsServerChooses);
    return result;
}

}  // namespace

std::string DesktopNotifier::HexColour(const LocalNotification& notification) {
    // Room for '#', eight hex digits and the final zero; {255, 128, 0, 255} gives "#ff8000ff".
    char text[10];
    std::snprintf(text, sizeof text, "#%02x%02x%02x%02x", notification.colour[0], notification.colour[1],
                  notification.colour[2], notification.colour[3]);
    return text;
}

bool DesktopNotifier::SessionBusReachable(std::string& error) { return OpenSessionBus(error) != nullptr; }

unsigned DesktopNotifier::Post(const LocalNotification& notification, std::string& error) {
    const Bus bus = OpenSessionBus(error);
    if (!bus) return 0;
    sd_bus_message* rawCall = nullptr;
    int result =
        sd_bus_message_new_method_call(bus.get(), &rawCall, "org.freedesktop.Notifications",
                                       "/org/freedesktop/Notifications", "org.freedesktop.Notifications", "Notify");
    // Takes ownership before the result is checked, so every return below releases the message; a
    // null pointer is simply not released.
    const Message call(rawCall);
    if (result >= 0) result = AppendNotify(call.get(), notification, HexColour(notification));
    if (result < 0) {
        error = std::string("the notification could not be written (") + std::strerror(-result) + ")";
        return 0;
    }
    sd_bus_error busError{};  // SD_BUS_ERROR_NULL, without its C compound literal
    sd_bus_message* rawReply = nullptr;
    result = sd_bus_call(bus.get(), call.get(), kReplyTimeoutMicroseconds, &busError, &rawReply);
    const Message reply(rawReply);
    if (result < 0) {
        error = std::string("the desktop's notification service did not take it (") +
                (busError.message != nullptr ? busError.message : std::strerror(-result)) + ")";
        sd_bus_error_free(&busError);
        return 0;
    }
    std::uint32_t id = 0;
    result = sd_bus_message_read(reply.get(), "u", &id);
    // 0 is this method's sign of failure, so a reply carrying it cannot count as an id.
    if (result < 0 || id == 0) {
        error = "the desktop's notification service gave no id";
        return 0;
    }
    return id;
}

}  // namespace qv
