/*
 * Pins the exact text that counts, thousandths, lists and dates are saved as, and checks the
 * parsing of thousandths and lists.
 */
#include "data/SavedTextForms.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(SavedTextFormsTest, TextForms) {
    // Ties go to the even neighbour, so 2.5 gives 2 while 3.5 gives 4.
    EXPECT_EQ(SavedTextForms::CountText(2.5f), "2");
    EXPECT_EQ(SavedTextForms::CountText(3.5f), "4");
    EXPECT_EQ(SavedTextForms::ThousandthsText(-12.345f), "-12345");
    EXPECT_FLOAT_EQ(SavedTextForms::ParseThousandths("-12345"), -12.345f);
    EXPECT_FLOAT_EQ(SavedTextForms::ParseThousandths("500"), 0.5f);
    EXPECT_EQ(SavedTextForms::ListText({"001", "002"}), "001;002");
    EXPECT_EQ(SavedTextForms::SplitList("001;;002"), (std::vector<std::string>{"001", "", "002"}));
    EXPECT_EQ(SavedTextForms::SplitList(""), std::vector<std::string>{""});
    EXPECT_EQ(SavedTextForms::DateText({2019, 3, 7}), "7;3;2019");
}

}  // namespace
}  // namespace qv
