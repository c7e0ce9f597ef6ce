#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Application.h"
#include "platform/device/Log.h"

namespace qv {
namespace {

// The test program has registered the engine's and the game's types already, so the program's own
// registration meets every name a second time, as it would if two layers claimed one.
TEST(StartUp, ANameRegisteredTwiceStopsTheProgramNamingBothOwners) {
    std::vector<std::string> arguments{"quorvex", "--headless", "--seconds", "1"};
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    const LogCapture log;
    EXPECT_EQ(Application::Main(static_cast<int>(argv.size()), argv.data()), 1);
    EXPECT_TRUE(log.Contains("component 'Animator' registered by 'engine' and again by 'engine'")) << log.Text();
}

}  // namespace
}  // namespace qv
