// The Notify call on a private session bus: the test starts its own dbus-daemon and stands in for the
// desktop's notification service on it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "platform/notifications/DesktopNotifier.h"
#include "support/FakeNotificationService.h"

namespace qv::testing {
namespace {

class DesktopNotifierTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(bus.Start(), ""); }

    PrivateSessionBus bus;
};

TEST_F(DesktopNotifierTest, TheServiceGetsTheTitleBodyIconAndColour) {
    FakeNotificationService service;
    ASSERT_TRUE(service.ready());
    const LocalNotification reminder{.id = 1,
                                     .delaySeconds = 378000,
                                     .repeatSeconds = 378000,
                                     .title = "Quorvex",
                                     .message = "Вы можете стать лучшим!",
                                     .colour = {255, 68, 68, 255},
                                     .largeIcon = "file:///usr/share/quorvex/assets/sprites/AppIcon.png"};
    std::string error;
    EXPECT_EQ(DesktopNotifier::Post(reminder, error), 1u) << error;

    const std::vector<ReceivedNotify> received = service.received();
    ASSERT_EQ(received.size(), 1u);
    const ReceivedNotify& call = received.front();
    EXPECT_EQ(call.appName, "Quorvex");
    EXPECT_EQ(call.replacesId, 0u);
    EXPECT_EQ(call.appIcon, "file:///usr/share/quorvex/assets/sprites/AppIcon.png");
    EXPECT_EQ(call.summary, "Quorvex");
    EXPECT_EQ(call.body, "Вы можете стать лучшим!");
    EXPECT_TRUE(call.actions.empty());
    EXPECT_EQ(call.hints, (std::map<std::string, std::string>{
                              {"desktop-entry", "quorvex"}, {"urgency", "byte 1"}, {"x-quorvex-colour", "#ff4444ff"}}));
    EXPECT_EQ(call.expireTimeout, -1);
}

// A bus with nobody serving notifications, and no bus at all: nothing shown, and the error says which.
TEST_F(DesktopNotifierTest, WithoutTheServiceOrTheBusTheErrorSaysWhy) {
    std::string error;
    EXPECT_EQ(DesktopNotifier::Post({.id = 1, .title = "Quorvex", .message = "x"}, error), 0u);
    EXPECT_NE(error.find("the desktop's notification service did not take it"), std::string::npos) << error;

    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/quorvex-bus", 1);
    error.clear();
    EXPECT_FALSE(DesktopNotifier::SessionBusReachable(error));
    EXPECT_NE(error.find("no session bus"), std::string::npos) << error;
}

}  // namespace
}  // namespace qv::testing
