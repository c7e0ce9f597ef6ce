#pragma once

#include <string>

#include "platform/loop/Routine.h"
#include "platform/net/WebForm.h"

namespace qv {

class ServiceClient;

// The player's score upload and the board requests, as the service expects them.
class ScoreUpload {
public:
    static constexpr std::string_view kTable = "useQuorvex";
    static constexpr std::string_view kBoardLimit = "30";

    // The saved country code (scrambled store), or "Null" when none is saved.
    static std::string SavedCountry();
    static WebForm PostScoreForm();
    static WebForm CountryBoardForm();
    static WebForm MultiplayerBoardForm();

    // Posts the score and sets statusPost from the reply: only exactly "Done" is an acceptance. An accepted
    // upload takes the race results it carried off the counters; results counted meanwhile go with the next.
    static Routine PostScore(ServiceClient& client, bool& statusPost);
};

}  // namespace qv
