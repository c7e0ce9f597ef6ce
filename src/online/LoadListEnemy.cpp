/*
 * Loads the rivals for a run from the country board or the friends' board, after uploading the
 * player's own score. Either way two steps start together: one handles the upload, the other
 * retries every second through Invoke until a flag is raised, then fetches the board. The flag is
 * statusPost for the country and the controller's isPostDone for friends. CallStart must come
 * first, because it lowers the flag, empties the lists and finds the controller.
 */
#include "online/LoadListEnemy.h"

#include <charconv>

#include "core/Modules.h"
#include "online/BoardText.h"
#include "online/FacebookController.h"
#include "online/ScoreUpload.h"
#include "platform/object/GameObject.h"
#include "platform/social/SocialNetwork.h"

namespace qv {

namespace {
constexpr float kRetrySeconds = 1;

// The whole text has to be one number that fits an int: "12 ", "+12" and "12.5" fail.
bool ParseStrictInt(std::string_view text, int& value) {
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return !text.empty() && result.ec == std::errc() && result.ptr == end;
}
}  // namespace

void LoadListEnemy::VisitFields(FieldVisitor& v) { v("statusPost", statusPost); }

// The retries below pass these names to Invoke as text, so both places must agree.
OperationTable LoadListEnemy::DeclareOperations() {
    return OperationTable::Of<LoadListEnemy>({
        {"CallStart", &LoadListEnemy::CallStart},
        {"PostScoreWorld", &LoadListEnemy::PostScoreWorld},
        {"PostScoreFBNew", &LoadListEnemy::PostScoreFBNew},
        {"GetScoreFBNew", &LoadListEnemy::GetScoreFBNew},
    });
}

void LoadListEnemy::CallStart() {
    statusPost = false;
    Modules::fbNameEnemy.clear();
    Modules::fbHighScore.clear();
    Modules::fbAvatarEnemy.clear();
    if (Modules::countryEnemy != 1) {
        if (social_ == nullptr && Modules::facebookController != nullptr)
            social_ = Modules::facebookController->GetComponent<FacebookController>();
        if (social_ == nullptr) return;
        // Set before the two steps start: an old isPostDone would let GetScoreFBNew fetch at once,
        // and a lowered getEnemy would keep the reply from filling the lists.
        social_->isPostDone = false;
        social_->getEnemy = true;
        PostScoreFBNew();
        GetScoreFBNew();
        return;
    }
    StartCoroutine(PostScore());
    PostScoreWorld();
}

void LoadListEnemy::PostScoreWorld() {
    if (!statusPost) {
        Invoke("PostScoreWorld", kRetrySeconds);
        return;
    }
    StartCoroutine(GetScoreCountry());
}

void LoadListEnemy::PostScoreFBNew() {
    if (!SocialNetwork::Current().IsLoggedIn()) {
        Invoke("PostScoreFBNew", kRetrySeconds);
        return;
    }
    social_->PostScore(true);
}

void LoadListEnemy::GetScoreFBNew() {
    if (!social_->isPostDone) {
        Invoke("GetScoreFBNew", kRetrySeconds);
        return;
    }
    social_->GetScores();
    social_->isPostDone = false;
}

Routine LoadListEnemy::PostScore() { co_await ScoreUpload::PostScore(client_, statusPost); }

Routine LoadListEnemy::GetScoreCountry() {
    const auto request = client_.Post(Modules::linkGetCountry, ScoreUpload::CountryBoardForm());
    co_await client_.WaitReply(*request, Modules::requestTime, Modules::maxTime);
    const std::string reply = ServiceClient::ReplyText(*request);
    if (!BoardText::IsNothing(reply)) AddRivals(reply);
}

void LoadListEnemy::AddRivals(std::string_view reply) {
    for (const BoardRow& row : BoardText::Parse(reply)) {
        int score = 0;
        // A bad score stops the reading, while a low one skips only its row: at a best of 500, the
        // scores 700, 400, 500, "x", 900 add 700 and 500.
        if (!ParseStrictInt(row.score, score)) return;
        if (Modules::totalScore > static_cast<float>(score)) continue;
        Modules::fbNameEnemy.push_back(row.name);
        Modules::fbHighScore.push_back(static_cast<float>(score));
        Modules::fbAvatarEnemy.push_back(row.avatar);
    }
}

}  // namespace qv
