/*
 * Builds the forms for the score upload and the two boards, and runs the upload. PostScore sends
 * the race counters and, once the service has accepted them, subtracts what was sent. After a
 * failure the counters keep their values, so the next upload carries them again.
 */
#include "online/ScoreUpload.h"

#include "core/Modules.h"
#include "data/SaveLoadData.h"
#include "data/SavedTextForms.h"
#include "online/ServiceClient.h"
#include "platform/device/DeviceIdentity.h"

namespace qv {

namespace {
// An empty value goes out as the word Null, so the field is not sent blank.
std::string OrNull(const std::string& text) { return text.empty() ? std::string("Null") : text; }
}  // namespace

std::string ScoreUpload::SavedCountry() { return OrNull(SaveLoadData::LoadData("CodeCountry", true)); }

WebForm ScoreUpload::PostScoreForm() {
    WebForm form;
    form.AddField("table", kTable);
    form.AddField("idUser", OrNull(DeviceIdentity::Identifier()));
    form.AddField("name", Modules::fbName);
    form.AddField("avatar", OrNull(Modules::fbLinkAvatar));
    form.AddField("score", SavedTextForms::CountText(Modules::totalScore));
    form.AddField("country", SavedCountry());
    form.AddField("win", std::to_string(Modules::winNow));
    form.AddField("lose", std::to_string(Modules::loseNow));
    form.AddField("fail", std::to_string(Modules::failNow));
    return form;
}

WebForm ScoreUpload::CountryBoardForm() {
    WebForm form;
    form.AddField("table", kTable);
    form.AddField("limit", kBoardLimit);
    form.AddField("country", SavedCountry());
    return form;
}

WebForm ScoreUpload::MultiplayerBoardForm() {
    WebForm form;
    form.AddField("table", kTable);
    form.AddField("limit", kBoardLimit);
    return form;
}

// The routine holds references across its wait: client and statusPost must outlive it.
Routine ScoreUpload::PostScore(ServiceClient& client, bool& statusPost) {
    // Copied right before the form is built, with no wait between, so the copies equal the numbers
    // sent.
    const int wins = Modules::winNow;
    const int losses = Modules::loseNow;
    const int failures = Modules::failNow;
    const auto request = client.Post(Modules::linkPost, PostScoreForm());
    co_await client.WaitReply(*request, Modules::requestTime, Modules::maxTime);
    statusPost = ServiceClient::ReplyText(*request) == "Done";
    if (!statusPost) co_return;
    // Subtracts instead of setting zero: if 2 wins were sent and a third came in during the wait,
    // 3 - 2 leaves 1 for the next upload.
    Modules::winNow -= wins;
    Modules::loseNow -= losses;
    Modules::failNow -= failures;
}

}  // namespace qv
