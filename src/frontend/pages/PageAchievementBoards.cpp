// The results page's part of the leaderboard service: the score upload and the country and multiplayer boards.
#include "frontend/pages/PageAchievement.h"

#include "core/Modules.h"
#include "frontend/texts/AllLanguages.h"
#include "online/BoardText.h"
#include "online/ScoreUpload.h"
#include "platform/device/Log.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiImage.h"

namespace qv {

namespace {
constexpr float kRetrySeconds = 1;
constexpr float kAvatarPollSeconds = 0.1f;
}  // namespace

// What LoadBoard needs to serve either board with the same code. panelTop and textures are
// references to the page's own fields, so copies of a Board still see and change the same state.
struct PageAchievement::Board {
    GameObject* listTemplate;
    GameObject* parent;
    Vector3 point;
    GameObject*& panelTop;
    AvatarTextures& textures;
    GameObject* loading;
    const std::string& link;
};

Routine PageAchievement::PostScore() { co_await ScoreUpload::PostScore(client_, statusPost); }

// Calls itself once a second until the score upload has set statusPost, so that the boards are
// asked for after the upload. If the page is no longer shown by then, it ends without a request.
void PageAchievement::PostScoreWorld() {
    if (!statusPost) {
        Invoke("PostScoreWorld", kRetrySeconds);
        return;
    }
    if (!AchievementShown()) return;
    StartCoroutine(GetScoreCountry());
    StartCoroutine(GetDataMultiplayer());
}

Routine PageAchievement::GetScoreCountry() {
    co_await LoadBoard({listTempCountry, parentListCountry, pointListCountry, panelTopCountry, listAvatarCountry,
                        panelLoadingC, Modules::linkGetCountry},
                       ScoreUpload::CountryBoardForm());
}

Routine PageAchievement::GetDataMultiplayer() {
    co_await LoadBoard({listTempMultiplayer, parentListMultiplayer, pointListMultiplayer, panelTopMultiplayer,
                        listAvatarMultiPlayer, panelLoadingD, Modules::linkGetDataMultiplayer},
                       ScoreUpload::MultiplayerBoardForm());
}

Routine PageAchievement::LoadBoard(Board board, WebForm form) {
    const auto request = client_.Post(board.link, form);
    co_await client_.WaitReply(*request, Modules::requestTime, Modules::maxTime);
    const std::string reply = ServiceClient::ReplyText(*request);
    // "null" is the service's answer that the board is empty: that board is shown, empty. Only no answer
    // at all (an empty body) leaves the indicator loading.
    if (reply.empty()) {
        if (board.loading != nullptr) {
            board.loading->SetActive(true);
            board.loading->SendMessage("CallStart");
        }
        co_return;
    }
    if (board.listTemplate == nullptr || board.parent == nullptr) {
        Log::Error("PageAchievement: a board arrived but its list template or container is not set");
        co_return;
    }
    const std::vector<BoardRow> rows = BoardText::IsNothing(reply) ? std::vector<BoardRow>{} : BoardText::Parse(reply);
    board.textures.assign(rows.size(), nullptr);
    if (board.panelTop != nullptr) GameObject::Destroy(board.panelTop);
    board.panelTop = BoardView::Build(*board.listTemplate, *board.parent, board.point, rows, Modules::colorListLine);
    ShowEmptyNote(*board.panelTop, rows.empty());
    if (AchievementShown()) {
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // A "Null" avatar keeps its placeholder: there is nothing to ask for.
            if (rows[i].avatar != "Null") StartCoroutine(LoadImageBoard(rows[i].avatar, i, board));
        }
    }
    if (board.loading != nullptr) board.loading->SetActive(false);
}

// A board with no rows says so, where its template has a note for it.
void PageAchievement::ShowEmptyNote(GameObject& builtBoard, bool empty) {
    Transform* note = builtBoard.transform().Find("Empty");
    if (note == nullptr) return;
    note->gameObject().SetActive(empty);
    if (empty) AllLanguages::Show(note->gameObject().GetComponent<Label>(), "topNoOneYet");
}

// Fetches one row's picture; on failure the coroutine ends quietly and the placeholder remains.
Routine PageAchievement::LoadImageBoard(std::string url, std::size_t index, Board board) {
    // Remembers which board the download is for. board.panelTop refers to the page's field, so
    // after a rebuild it differs from this value and the picture is dropped.
    GameObject* const builtFor = board.panelTop;
    const auto download = client_.Get(url, ServiceClient::kMaxImageBytes);
    co_await client_.WaitPolled(*download, kAvatarPollSeconds);
    // The board may have been rebuilt meanwhile; its avatars are then someone else's.
    if (!download->Error().empty() || board.panelTop != builtFor || builtFor == nullptr) co_return;
    DecodedImage decoded = download->DecodeImage();
    if (!decoded.Ok()) co_return;
    UiImage* avatar = BoardView::RowAvatar(*builtFor, index);
    // The row and its slot are checked again after the wait: with 10 rows, index 9 is the last one
    // accepted.
    if (avatar == nullptr || index >= board.textures.size()) co_return;
    auto texture = std::make_shared<const Image>(std::move(decoded.image));
    // The list keeps a shared reference to the picture beside the one passed to the avatar widget.
    board.textures[index] = texture;
    BoardView::ShowAvatar(*avatar, std::move(texture));
}

}  // namespace qv
