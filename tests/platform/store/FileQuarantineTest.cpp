/*
 * Moves a damaged store file aside under a name built from the given time, with its journal beside
 * it, and checks the contents at both ends.
 */
#include "platform/store/FileQuarantine.h"

#include <gtest/gtest.h>

#include "platform/device/TempDirectory.h"

namespace qv {
namespace {

TEST(FileQuarantineTest, MovesTheFileAndItsJournalToAFreeName) {
    const test::TempDirectory directory;
    const std::filesystem::path file = directory.Path() / "store.db";
    const std::string taken = file.string() + ".corrupt-20240506-070809";
    test::WriteFile(file, "damaged");
    test::WriteFile(file.string() + "-journal", "journal");
    // The first choice of name is taken, so the move has to go on to "-2" and must not overwrite
    // the earlier file.
    test::WriteFile(taken, "an earlier one");

    const std::optional<std::filesystem::path> aside = FileQuarantine::MoveAside(file, {2024, 5, 6, 7, 8, 9});

    ASSERT_TRUE(aside);
    EXPECT_EQ(aside->string(), taken + "-2");
    EXPECT_EQ(test::ReadFile(*aside), "damaged");
    // The journal takes the same new base name, so the pair still belongs together.
    EXPECT_EQ(test::ReadFile(aside->string() + "-journal"), "journal");
    EXPECT_EQ(test::ReadFile(taken), "an earlier one");
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_FALSE(std::filesystem::exists(file.string() + "-journal"));
}

}  // namespace
}  // namespace qv
