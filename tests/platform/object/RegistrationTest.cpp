// Registration at start-up: every layer adds its names once, and a second owner of a name stops the program
// with both owners named instead of one entry silently replacing the other.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/EngineTypes.h"
#include "platform/loop/Behaviour.h"
#include "platform/loop/ScriptCommands.h"
#include "platform/object/ComponentRegistry.h"
#include "platform/physics/BoxCollider.h"

namespace qv {
namespace {

// A game component that happens to take an engine component's name.
class GameBoxCollider final : public Component {
public:
    static constexpr std::string_view kTypeName = "BoxCollider";
    std::string_view TypeName() const override { return kTypeName; }
};

class TwiceListed final : public Behaviour {
    QV_COMPONENT(TwiceListed)

public:
    static OperationTable DeclareOperations() {
        return OperationTable::Of<TwiceListed>({{"Ping", &TwiceListed::Ping}, {"Ping", &TwiceListed::Ping}});
    }
    void Ping() {}
};

class NullSession final : public ScriptSession {  // NOLINT(bugprone-exception-escape): a test double
public:
    void Advance(float) override {}
    nlohmann::json& report() override { return report_; }
    nlohmann::json Dump(const std::string&) override { return {}; }

private:
    nlohmann::json report_;
};

// The message of the RegistrationError that registering throws, or "" when it throws none.
template <class Register>
std::string RegistrationFailure(Register&& registerNames) {
    try {
        registerNames();
    } catch (const RegistrationError& error) {
        return error.what();
    }
    return "";
}

TEST(Registration, AComponentNameTakenTwiceNamesBothOwnersAndKeepsTheFirst) {
    EXPECT_EQ(RegistrationFailure([] { ComponentRegistry::Add<GameBoxCollider>("game"); }),
              "component 'BoxCollider' registered by 'engine' and again by 'game'");
    const std::unique_ptr<Component> created = ComponentRegistry::Create("BoxCollider");
    EXPECT_NE(dynamic_cast<BoxCollider*>(created.get()), nullptr);
}

TEST(Registration, AScriptCommandTakenTwiceNamesBothOwnersAndKeepsTheFirst) {
    EXPECT_EQ(RegistrationFailure([] {
                  ScriptCommands::Add("click", "game",
                                      [](ScriptSession&, const std::vector<std::string>&) { return std::string(); });
              }),
              "script command 'click' registered by 'engine' and again by 'game'");
    NullSession session;
    const ScriptCommands::Handler* click = ScriptCommands::Find("click");
    ASSERT_NE(click, nullptr);
    EXPECT_EQ((*click)(session, {}), "click needs the name of a button");
}

TEST(Registration, AnOperationListedTwiceRefusesItsClass) {
    EXPECT_EQ(RegistrationFailure([] { ComponentRegistry::Add<TwiceListed>("tests"); }),
              "component 'TwiceListed' registered by 'tests': operation 'Ping' is listed twice");
    EXPECT_EQ(ComponentRegistry::Create("TwiceListed"), nullptr);
}

TEST(Registration, RegisteringALayerAgainIsAStartUpError) {
    EXPECT_EQ(RegistrationFailure(RegisterEngineTypes),
              "component 'Animator' registered by 'engine' and again by 'engine'");
}

}  // namespace
}  // namespace qv
