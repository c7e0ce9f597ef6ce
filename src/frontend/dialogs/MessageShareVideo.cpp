/*
 * Offers the last recorded video for upload or for saving to disk, and reports the outcome in the
 * note label. An upload reads the whole file into memory, sends it with the recording's name and
 * score, and finishes later in a callback. That callback may outlive the dialog, so it shares the
 * alive_ flag, which the destructor clears.
 */
#include "frontend/dialogs/MessageShareVideo.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "core/DialogBox.h"
#include "frontend/texts/AllLanguages.h"
#include "platform/device/Log.h"
#include "platform/device/SystemBrowser.h"
#include "platform/math/Mathf.h"
#include "platform/object/GameObject.h"
#include "platform/recorder/ScreenRecorder.h"
#include "platform/social/SocialNetwork.h"
#include "platform/ui/Label.h"

namespace qv {

namespace {
// A key the recording does not have gives an empty string, which WholeScore then turns into "0".
std::string MetadataOf(const ScreenRecorder& recorder, const std::string& key) {
    const auto found = recorder.Metadata().find(key);
    return found != recorder.Metadata().end() ? found->second : std::string();
}

// The provider keeps a video's score as a whole number.
std::string WholeScore(const std::string& score) {
    // strtof leaves end at the start when it finds no number, which tells unreadable text from a
    // real zero. "12.7" becomes "13", while "" and "abc" become "0".
    char* end = nullptr;
    const float value = std::strtof(score.c_str(), &end);
    return std::to_string(end != score.c_str() ? Mathf::RoundToInt(value) : 0);
}

// A missing id, or one that is not an integer, gives 0, which the upload callback treats as
// failure. The string "17" therefore does not count as an id.
int VideoIdOf(const nlohmann::json& reply) {
    const nlohmann::json& id = reply.contains("id") ? reply["id"] : nlohmann::json();
    return id.is_number_integer() ? id.get<int>() : 0;
}
}  // namespace

MessageShareVideo::MessageShareVideo() : alive_(std::make_shared<bool>(true)) {}
// Callbacks hold their own share of the flag, so it can still be read after the dialog is gone.
MessageShareVideo::~MessageShareVideo() { *alive_ = false; }

void MessageShareVideo::VisitFields(FieldVisitor& v) {
    v("textTitle", textTitle);
    v("textNote", textNote);
    v("textButtonUpload", textButtonUpload);
    v("textButtonSave", textButtonSave);
}

OperationTable MessageShareVideo::DeclareOperations() {
    return OperationTable::Of<MessageShareVideo>({
        {"StartShowMessage", &MessageShareVideo::StartShowMessage},
        {"ButtonUploadClick", &MessageShareVideo::ButtonUploadClick},
        {"ButtonSaveClick", &MessageShareVideo::ButtonSaveClick},
        {"ButtonCloseClick", &MessageShareVideo::ButtonCloseClick},
    });
}

void MessageShareVideo::StartShowMessage() {
    AllLanguages::Show(textTitle, "menuUpVideo", AllLanguages::FontA());
    AllLanguages::Show(textNote, "videoNote", AllLanguages::FontB());
    AllLanguages::Show(textButtonUpload, "videoUpload", AllLanguages::FontA());
    AllLanguages::Show(textButtonSave, "videoSave", AllLanguages::FontA());
    DialogBox::Open(&gameObject());
}

void MessageShareVideo::ButtonUploadClick() {
    DialogBox::PlayButtonSound();
    const ScreenRecorder& recorder = ScreenRecorder::Get();
    std::ifstream file(recorder.LastVideo(), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // A file that cannot be opened reads as empty, so this one check covers no recording, a
    // deleted file and an empty one.
    if (recorder.LastVideo().empty() || bytes.empty()) {
        AllLanguages::Show(textNote, "videoNotUploaded", AllLanguages::FontB());
        return;
    }
    SocialNetwork::Current().UploadVideo(
        std::move(bytes), VideoEncoder::MimeType(recorder.Container()), MetadataOf(recorder, "name"),
        WholeScore(MetadataOf(recorder, "score")), [this, alive = alive_](const SocialResult& result) {
            // A reply that succeeded but carries no positive id is still a failed upload. The log
            // then gets the raw reply, as there is no error text to show.
            const int videoId = result.Ok() ? VideoIdOf(result.resultDictionary) : 0;
            if (videoId <= 0)
                Log::Warning("recorder: upload failed: " + (result.Ok() ? result.rawResult : result.error));
            if (videoId > 0) {
                // Reporting the upload and opening its page use nothing of the dialog, so they
                // happen even if it has been destroyed meanwhile.
                ScreenRecorder::Get().ReportUploaded(videoId);
                SystemBrowser::Open(result.resultDictionary.value("url", ""));
            }
            // Only the label belongs to the dialog, so only this step depends on the flag.
            if (*alive)
                AllLanguages::Show(textNote, videoId > 0 ? "videoUploaded" : "videoNotUploaded", AllLanguages::FontB());
        });
}

void MessageShareVideo::ButtonSaveClick() {
    DialogBox::PlayButtonSound();
    // An empty result from SaveToVideos means that no copy was made.
    const bool saved = !ScreenRecorder::Get().SaveToVideos().empty();
    AllLanguages::Show(textNote, saved ? "videoSaved" : "videoNotSaved", AllLanguages::FontB());
}

void MessageShareVideo::ButtonCloseClick() {
    DialogBox::Close(&gameObject());
    DialogBox::PlayButtonSound();
}

}  // namespace qv
