#pragma once

#include <string>
#include <string_view>

namespace qv::web {

// Makes a player's name and avatar address safe to put in a board row, so that no player can add rows, shift
// fields or restyle the names of others. A board row is "name;avatar;score" and rows end at a line feed.
class BoardTextCleaner {
public:
    static constexpr std::size_t kMaxNameCharacters = 32;
    static constexpr std::size_t kMaxAvatarBytes = 512;

    // Keeps the characters of well-formed UTF-8 that a label shows as text: drops control characters (line
    // feeds among them), ";", the "<" and ">" of text markup, direction overrides, and bytes that are not
    // UTF-8; trims spaces at both ends and keeps at most kMaxNameCharacters characters.
    static std::string Name(std::string_view name);

    // An http or https address with ";", spaces, controls and non-ASCII bytes percent-escaped; "Null" for
    // anything else (no address, "Null", another scheme, which the game must never be sent to fetch, or an
    // address longer than kMaxAvatarBytes once escaped).
    static std::string Avatar(std::string_view address);
};

}  // namespace qv::web
