/*
 * Checks how a device identifier is made from a salt and a machine id, and where both come from.
 * The salt is read from an environment variable or falls back to a default; the machine id comes
 * from an override, or from the first usable file, with the host name as last resort. Tests fix
 * these inputs through the fixture, since both the environment and the override are shared by the
 * whole process.
 */
#include "platform/device/DeviceIdentity.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <vector>

#include "platform/device/ScopedEnvironment.h"
#include "platform/device/TempDirectory.h"

namespace qv {
namespace {

class DeviceIdentityTest : public testing::Test {
protected:
    // The override is static, so one left behind would supply the machine id of the next test.
    void TearDown() override { DeviceIdentity::SetMachineIdOverride(std::nullopt); }

    test::ScopedEnvironment environment_;
};

// The literal digest pins the exact input: salt, one newline, machine id and no newline at the
// end. Changing any part of that changes every identifier already derived.
TEST_F(DeviceIdentityTest, IsSha256OfSaltAndMachineIdInLowercaseHex) {
    // printf 'quorvex-device-v1\nabc' | sha256sum
    EXPECT_EQ(DeviceIdentity::Derive("abc", "quorvex-device-v1"),
              "d17bc14904dc5aacb2d76ee0a88f196a6d3a3365a32a85d655563cd1ed560be5");
}

TEST_F(DeviceIdentityTest, StableForOneMachineAndSaltAndChangesWithEither) {
    // A null value unsets the variable, so a salt set on the machine running the tests cannot
    // replace the default.
    environment_.Set(DeviceIdentity::kSaltVariable, nullptr);
    DeviceIdentity::SetMachineIdOverride("0123456789abcdef0123456789abcdef");
    const std::string first = DeviceIdentity::Identifier();
    EXPECT_EQ(DeviceIdentity::Identifier(), first);
    EXPECT_EQ(first, DeviceIdentity::Derive("0123456789abcdef0123456789abcdef", DeviceIdentity::kDefaultSalt));

    // Changes one input at a time: first the machine id under the same salt, then the salt under
    // the same machine id.
    DeviceIdentity::SetMachineIdOverride("fedcba9876543210fedcba9876543210");
    const std::string otherMachine = DeviceIdentity::Identifier();
    EXPECT_NE(otherMachine, first);

    environment_.Set(DeviceIdentity::kSaltVariable, "another-salt");
    EXPECT_NE(DeviceIdentity::Identifier(), otherMachine);
    EXPECT_EQ(DeviceIdentity::Identifier(), DeviceIdentity::Derive("fedcba9876543210fedcba9876543210", "another-salt"));

    environment_.Set(DeviceIdentity::kSaltVariable, "");
    EXPECT_EQ(DeviceIdentity::Salt(), DeviceIdentity::kDefaultSalt);
}

TEST_F(DeviceIdentityTest, ReadsTheFirstUsableMachineIdFile) {
    const test::TempDirectory directory;
    const std::filesystem::path missing = directory.Path() / "missing";
    const std::filesystem::path blank = directory.Path() / "blank";
    const std::filesystem::path unset = directory.Path() / "unset";
    const std::filesystem::path real = directory.Path() / "real";
    test::WriteFile(blank, " \n");
    test::WriteFile(unset, "uninitialized\n");
    test::WriteFile(real, "  5a1b2c3d4e5f60718293a4b5c6d7e8f9\n");

    // The usable file comes last, so a missing file, a blank one and one holding only a
    // placeholder word must all be passed over. The spaces and newline around the real id are
    // trimmed.
    const std::vector<std::filesystem::path> sources = {missing, blank, unset, real};
    EXPECT_EQ(DeviceIdentity::ReadMachineId(sources), "5a1b2c3d4e5f60718293a4b5c6d7e8f9");

    // gethostname may leave a truncated name without a terminator. The array starts zeroed and its
    // last byte is withheld, so data() is terminated either way.
    std::array<char, 256> host{};
    ASSERT_EQ(gethostname(host.data(), host.size() - 1), 0);
    const std::vector<std::filesystem::path> unusable = {missing, blank, unset};
    EXPECT_EQ(DeviceIdentity::ReadMachineId(unusable), host.data());
}

TEST_F(DeviceIdentityTest, SystemIdentifierIsStableAcrossCalls) {
    const std::string identifier = DeviceIdentity::Identifier();
    // The real machine id is unknown here, so only the form is checked: 32 bytes of SHA-256
    // written as 64 hex digits.
    EXPECT_EQ(identifier.size(), 64u);
    EXPECT_EQ(identifier.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(DeviceIdentity::Identifier(), identifier);
}

}  // namespace
}  // namespace qv
