/*
 * Lets a test see which desktop notifications a program sends, without a real desktop.
 * PrivateSessionBus starts a dbus-daemon and puts its address in the environment, and
 * FakeNotificationService connects to the bus named there, so the bus has to be started first.
 * Notify calls arrive on the service's thread, are unpacked by ReadNotify() and are stored under a
 * mutex, from where received() copies them for the test.
 */
#pragma once

// The desktop's notification service, played by a test on a session bus of its own.
#include <signal.h>
#include <systemd/sd-bus.h>

#include <atomic>
#include <cstdlib>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/notifications/CommandRunner.h"

namespace qv::testing {

struct ReceivedNotify {
    std::string appName;
    // ReadNotify() overwrites this, so a 0 seen in a received call was sent by the caller and is
    // not the default.
    std::uint32_t replacesId = 99;
    std::string appIcon, summary, body;
    std::vector<std::string> actions;
    std::map<std::string, std::string> hints;  // each value as text
    std::int32_t expireTimeout = 0;
};

// Reads one Notify call's arguments; returns a negative errno on a malformed call.
inline int ReadNotify(sd_bus_message* call, ReceivedNotify& into) {
    const char *appName, *appIcon, *summary, *body;
    // The strings read here belong to the message, so they are copied before the call is released.
    int result = sd_bus_message_read(call, "susss", &appName, &into.replacesId, &appIcon, &summary, &body);
    if (result < 0) return result;
    into.appName = appName, into.appIcon = appIcon, into.summary = summary, into.body = body;
    char** actions = nullptr;
    // Unlike the strings above, this array and each string in it are allocated for the caller, who
    // has to free them one by one and then the array.
    if ((result = sd_bus_message_read_strv(call, &actions)) < 0) return result;
    for (char** action = actions; action != nullptr && *action != nullptr; ++action) {
        into.actions.push_back(*action);
        std::free(*action);
    }
    std::free(actions);
    if ((result = sd_bus_message_enter_container(call, 'a', "{sv}")) < 0) return result;
    // Entering gives 1 for each dictionary entry, 0 at the end of the array and a negative number
    // on an error, which is checked after the loop.
    while ((result = sd_bus_message_enter_container(call, 'e', "sv")) > 0) {
        const char* key;
        const char* contents;
        sd_bus_message_read(call, "s", &key);
        // A variant can only be entered by naming the type inside, so that is peeked at first.
        sd_bus_message_peek_type(call, nullptr, &contents);
        sd_bus_message_enter_container(call, 'v', contents);
        // Text is kept as it is and a byte 2 becomes "byte 2". Other types are skipped and noted
        // by signature: a boolean becomes "type b".
        if (std::string(contents) == "s") {
            const char* text;
            sd_bus_message_read(call, "s", &text);
            into.hints[key] = text;
        } else if (std::string(contents) == "y") {
            std::uint8_t byte;
            sd_bus_message_read(call, "y", &byte);
            into.hints[key] = "byte " + std::to_string(byte);
        } else {
            sd_bus_message_skip(call, contents);
            into.hints[key] = std::string("type ") + contents;
        }
        // One exit for the variant, one for the dictionary entry; both are needed before the next
        // entry can be entered.
        sd_bus_message_exit_container(call);
        sd_bus_message_exit_container(call);
    }
    if (result < 0) return result;
    sd_bus_message_exit_container(call);
    return sd_bus_message_read(call, "i", &into.expireTimeout);
}

// org.freedesktop.Notifications on the private bus, served from a thread of its own.
class FakeNotificationService {
public:
    // The object is registered before the name is requested, so a client that finds the name also
    // finds the object. If the bus or the name cannot be had, no thread starts and ready() stays
    // false.
    FakeNotificationService() {
        if (sd_bus_open_user(&bus_) < 0) return;
        sd_bus_add_object_vtable(bus_, nullptr, "/org/freedesktop/Notifications", "org.freedesktop.Notifications",
                                 kVtable, this);
        if (sd_bus_request_name(bus_, "org.freedesktop.Notifications", 0) < 0) return;
        ready_ = true;
        thread_ = std::thread([this] {
            while (!stop_) {
                // Calls are handled until none is pending; then the wait lasts at most 50'000
                // microseconds, so a stop is noticed soon even on a quiet bus.
                if (sd_bus_process(bus_, nullptr) == 0) sd_bus_wait(bus_, 50'000);
            }
        });
    }
    // The thread uses bus_, so it is joined before the connection is closed.
    ~FakeNotificationService() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
        sd_bus_flush_close_unref(bus_);
    }
    bool ready() const { return ready_; }
    // Returns a copy, because the bus thread may add to the list at any time.
    std::vector<ReceivedNotify> received() {
        const std::lock_guard lock(mutex_);
        return received_;
    }

private:
    // Runs on the service's thread, with self being the pointer registered along with the table. A
    // negative result is passed on and sd-bus answers the caller with an error.
    static int Notify(sd_bus_message* call, void* self, sd_bus_error*) {
        auto& service = *static_cast<FakeNotificationService*>(self);
        ReceivedNotify notify;
        const int result = ReadNotify(call, notify);
        if (result < 0) return result;
        const std::lock_guard lock(service.mutex_);
        service.received_.push_back(notify);
        // The id returned is the number of calls so far: 1 for the first, 2 for the second, even
        // when a call asks to replace an earlier one.
        return sd_bus_reply_method_return(call, "u", static_cast<std::uint32_t>(service.received_.size()));
    }
    // The signature must match the order in which ReadNotify() reads. The table is static because
    // sd-bus keeps a pointer to it.
    static constexpr sd_bus_vtable kVtable[] = {
        SD_BUS_VTABLE_START(0),
        SD_BUS_METHOD("Notify", "susssasa{sv}i", "u", Notify, SD_BUS_VTABLE_UNPRIVILEGED),
        SD_BUS_VTABLE_END,
    };

    sd_bus* bus_ = nullptr;
    bool ready_ = false;
    std::atomic<bool> stop_{false};
    std::thread thread_;
    std::mutex mutex_;
    std::vector<ReceivedNotify> received_;
};

// A session bus of the test's own: a dbus-daemon started for it, named by DBUS_SESSION_BUS_ADDRESS while it
// lives (the previous address comes back after).
class PrivateSessionBus {
public:
    // Empty when the bus runs, else why not.
    std::string Start() {
        const char* previous = std::getenv("DBUS_SESSION_BUS_ADDRESS");
        if (previous != nullptr) previousAddress_ = previous;
        const CommandResult started =
            RunProgram({"dbus-daemon", "--session", "--fork", "--print-address=1", "--print-pid=1"});
        if (!started.succeeded()) return "dbus-daemon: " + started.output;
        // The address is on the first line and the pid on the second. With no newline, lineEnd + 1
        // wraps round to 0, atoi reads the address text itself and gives 0, and the check below
        // reports it.
        const std::size_t lineEnd = started.output.find('\n');
        address_ = started.output.substr(0, lineEnd);
        daemonPid_ = std::atoi(started.output.c_str() + lineEnd + 1);
        if (daemonPid_ <= 0) return "dbus-daemon gave no pid: " + started.output;
        // Set only once the daemon is known to run, so a failed start leaves the variable alone.
        setenv("DBUS_SESSION_BUS_ADDRESS", address_.c_str(), 1);
        return {};
    }
    ~PrivateSessionBus() {
        // The daemon has forked away from the test and would go on running after it, so it is
        // ended by its pid.
        if (daemonPid_ > 0) kill(daemonPid_, SIGTERM);
        if (previousAddress_.empty()) unsetenv("DBUS_SESSION_BUS_ADDRESS");
        else setenv("DBUS_SESSION_BUS_ADDRESS", previousAddress_.c_str(), 1);
    }

private:
    std::string address_;
    std::string previousAddress_;
    int daemonPid_ = 0;
};

}  // namespace qv::testing
