/*
 * Checks the cleaning of player names and picture addresses before they go into board rows, where
 * semicolons separate fields and line breaks separate rows. Names lose the offending characters,
 * while addresses have them percent-encoded or are replaced by "Null".
 */
#include "web/BoardTextCleaner.h"

#include <gtest/gtest.h>

namespace qv::web {
namespace {

TEST(BoardTextCleanerTest, NamesKeepOnlyWhatALabelShowsAsText) {
    // Some literals are split because a hex escape takes in every hex digit after it: "\x7Fc"
    // would be read as one escape. Letters of other scripts stay, while broken UTF-8 and invisible
    // control characters go.
    const std::pair<std::string, std::string> cases[] = {
        {"Ann", "Ann"},
        {"Nguyễn Văn An", "Nguyễn Văn An"},
        {"玩家", "玩家"},
        {"Robert'); DROP TABLE x;--", "Robert') DROP TABLE x--"},
        {"Eve\nMallory;Null;999999", "EveMalloryNull999999"},
        {"a\r\tb\x7F"
         "c",
         "abc"},
        {"<color=red>Red</color>", "color=redRed/color"},
        {"  spaced  ", "spaced"},
        {"bad\xC3"
         "byte\xFF\xFE",
         "badbyte"},
        {"over\xC0\xAFlong", "overlong"},
        {"\xE2\x80\xAE"
         "desrever",
         "desrever"},
        {"\xEF\xBB\xBFmark", "mark"},
        {"\xC2\x85next", "next"},
        {";;;\n\n", ""},
        {std::string(40, 'x'), std::string(BoardTextCleaner::kMaxNameCharacters, 'x')},
    };
    for (const auto& [name, cleaned] : cases) EXPECT_EQ(BoardTextCleaner::Name(name), cleaned) << name;
}

TEST(BoardTextCleanerTest, AvatarsAreWebAddressesWithoutFieldBreakers) {
    // The length limit applies after encoding. The prefix has 17 characters, so 495 more make 512
    // and pass, and 496 make 513 and fail. The 166 semicolons become three characters each, giving
    // 17 + 498 = 515.
    const std::pair<std::string, std::string> cases[] = {
        {"Null", "Null"},
        {"", "Null"},
        {"http://a.example/p.png", "http://a.example/p.png"},
        {"HTTPS://a.example/p.png?x=1&y=2", "HTTPS://a.example/p.png?x=1&y=2"},
        {"http://a.example/p;q.png", "http://a.example/p%3Bq.png"},
        {"http://a.example/a b\n.png", "http://a.example/a%20b%0A.png"},
        {"http://a.example/ả.png", "http://a.example/%E1%BA%A3.png"},
        {"file:///etc/passwd", "Null"},
        {"javascript:alert(1)", "Null"},
        {" http://a.example/", "Null"},
        {"http://a.example/" + std::string(495, 'a'), "http://a.example/" + std::string(495, 'a')},
        {"http://a.example/" + std::string(496, 'a'), "Null"},
        {"http://a.example/" + std::string(166, ';'), "Null"},
    };
    for (const auto& [address, cleaned] : cases) EXPECT_EQ(BoardTextCleaner::Avatar(address), cleaned) << address;
}

}  // namespace
}  // namespace qv::web
