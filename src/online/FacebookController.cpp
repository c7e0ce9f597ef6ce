/*
 * Talks to the social network for the game and leaves what it learns in the Modules hub: the
 * player's name, picture and id after a login, and the friends who are rivals. A score exchange
 * runs in a fixed order. PostScore(true) asks for the player's stored score, OnGetScore compares
 * it with the local best and starts the upload, and OnPostScore raises isPostDone. The caller then
 * uses GetScores for the friends' board. Both kinds of score reply end in OnGetScore, which tells
 * them apart by checkScore as it stands on arrival, so the two requests must not overlap.
 */
#include "online/FacebookController.h"

#include <algorithm>

#include "core/Balances.h"
#include "core/Modules.h"
#include "data/SavedProgress.h"
#include "online/BoardView.h"
#include "platform/device/Log.h"
#include "platform/math/Mathf.h"
#include "platform/object/GameObject.h"
#include "platform/object/Instantiate.h"
#include "platform/social/SocialNetwork.h"
#include "platform/store/Prefs.h"
#include "platform/ui/UiImage.h"

namespace qv {

namespace {
const std::vector<std::string> kReadPermissions = {"user_friends", "public_profile", "email"};
const std::vector<std::string> kPublishPermissions = {"publish_actions"};
constexpr std::string_view kNamePath = "/me?fields=first_name";
constexpr std::string_view kMyPicturePath = "/me/picture?type=square&height=128&width=128";
constexpr std::string_view kFriendsScoresPath = "/app/scores?fields=score,user.limit(30)";
constexpr std::string_view kPictureQuery = "/picture?g&width=128&height=128";

// Accepts ids, names and scores sent either as text or as numbers. A fraction is cut toward zero,
// so 12.7 becomes "12"; null, booleans, arrays and objects become empty text.
std::string TextOf(const nlohmann::json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number_integer() || value.is_number_unsigned()) return value.dump();
    if (value.is_number_float()) return std::to_string(static_cast<long long>(value.get<double>()));
    return {};
}

// Gives a null value when the name is absent or the value is no object, so lookups can be chained:
// an entry without "user" yields null, and asking that for "name" yields null again. The null
// value is static because a reference to it is returned.
const nlohmann::json& Member(const nlohmann::json& object, const char* name) {
    static const nlohmann::json kNone;
    return object.is_object() && object.contains(name) ? object[name] : kNone;
}

// Without a space, find gives npos and substr keeps the whole name.
std::string FirstWord(const std::string& name) { return name.substr(0, name.find(' ')); }

// The digits IntParseFast reads; anything else in a score counts as no score.
int ScoreOf(const std::string& text) {
    // all_of is true for empty text, hence the separate test. "120" passes, while "-5" and "12a"
    // count as 0.
    const bool digits =
        !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    return digits ? Modules::IntParseFast(text) : 0;
}

// The check pass brings the player's own score, which must not end up among the rivals, so
// checkScore rules it out here.
bool RivalsWanted(const FacebookController& controller) {
    return controller.getEnemy && Modules::countryEnemy != 1 && !controller.checkScore;
}
}  // namespace

FacebookController::FacebookController() : alive_(std::make_shared<bool>(true)) {}
// Pending callbacks hold their own shared_ptr to this flag, so they can still read it after the
// object is gone.
FacebookController::~FacebookController() { *alive_ = false; }

void FacebookController::VisitFields(FieldVisitor& v) {
    v("panelListFriend", panelListFriend);
    v("panelGetInfo", panelGetInfo);
    v("isPostDone", isPostDone);
    v("isGetDone", isGetDone);
    v("getEnemy", getEnemy);
    v("checkScore", checkScore);
    v("oldScore", oldScore);
    v("postNewScore", postNewScore);
}

OperationTable FacebookController::DeclareOperations() {
    return OperationTable::Of<FacebookController>({
        {"SetInit", &FacebookController::SetInit},
        {"FBlogin", &FacebookController::FBlogin},
        {"GetScores", &FacebookController::GetScores},
    });
}

// Wraps a member function as a reply handler that tests the flag before it touches the object; a
// reply arriving after destruction is dropped.
template <class Member>
auto FacebookController::Bound(Member member) {
    return [this, member, alive = alive_](const SocialResult& result) {
        if (*alive) (this->*member)(result);
    };
}

void FacebookController::Awake() {
    GameObject::DontDestroyOnLoad(&gameObject());
    SocialNetwork& network = SocialNetwork::Current();
    if (!network.IsInitialized()) {
        network.Init([this, alive = alive_] {
            SocialNetwork::Current().ActivateApp();
            if (*alive) SetInit();
        });
    }
    // LoadListEnemy finds this component through the hub pointer.
    Modules::facebookController = &gameObject();
}

// The SDK's replies arrive here, on the main thread, once a frame.
void FacebookController::Update() { SocialNetwork::Current().Poll(); }

void FacebookController::OnApplicationPause(bool paused) {
    if (paused) return;
    SocialNetwork& network = SocialNetwork::Current();
    // Unlike the initialization in Awake, this one does not call SetInit, so it requests no name
    // or picture.
    if (!network.IsInitialized()) network.Init([] { SocialNetwork::Current().ActivateApp(); });
    else network.ActivateApp();
}

void FacebookController::SetInit() { DealWithFBMenus(SocialNetwork::Current().IsLoggedIn()); }

void FacebookController::FBlogin() {
    SocialNetwork::Current().LogInWithReadPermissions(kReadPermissions, Bound(&FacebookController::LoginReadCallback));
}

void FacebookController::LoginReadCallback(const SocialResult& result) {
    if (!result.Ok()) {
        Log::Info("social: " + result.error);
        return;
    }
    SocialNetwork& network = SocialNetwork::Current();
    // A reply without an error is not yet taken as a login; the network's own state decides.
    if (network.IsLoggedIn()) {
        Log::Info("FB is logged in");
        // The reply is ignored, so the bonus and the profile requests below do not depend on the
        // publish permission.
        network.LogInWithPublishPermissions(kPublishPermissions, [](const SocialResult&) {});
        // Without the change to "Yes" further down, the next login would pay the 10000 coins
        // again.
        if (Modules::bonusFacebook == "No") {
            Balances::Add(Modules::totalCoin, kLoginBonusCoins);
            SavedProgress::SaveCoin();
            if (Modules::containAchievement != nullptr && Modules::containAchievement->activeInHierarchy()) {
                if (Transform* page = Modules::containAchievement->transform().Find("MainCamera"))
                    page->gameObject().SendMessage("ShowTotalCoin", SendMessageOptions::dontRequireReceiver);
            }
            Modules::bonusFacebook = "Yes";
            SavedProgress::SaveBonusFacebook();
            Prefs::Flush();
        }
    } else {
        Log::Info("FB is not logged in");
    }
    DealWithFBMenus(network.IsLoggedIn());
}

void FacebookController::DealWithFBMenus(bool isLoggedIn) {
    if (!isLoggedIn) return;
    SocialNetwork& network = SocialNetwork::Current();
    network.API(kNamePath, GraphMethod::get, Bound(&FacebookController::DisplayUsername));
    network.API(kMyPicturePath, GraphMethod::get, Bound(&FacebookController::DisplayProfilePic));
    // The id is set at once, while name and picture arrive with later replies, so the hub can
    // briefly hold a new id beside an old name.
    Modules::fbID = network.UserId();
}

void FacebookController::DisplayUsername(const SocialResult& result) {
    if (!result.Ok()) {
        Log::Info("social: " + result.error);
        return;
    }
    const std::string firstName = TextOf(Member(result.resultDictionary, "first_name"));
    // A missing or empty name keeps the one already in the hub.
    if (!firstName.empty()) Modules::fbName = firstName;
}

void FacebookController::DisplayProfilePic(const SocialResult& result) {
    if (result.texture == nullptr) return;
    Modules::fbMyAvatar = result.texture;
    Modules::fbLinkAvatar = PictureAddress(SocialNetwork::Current().UserId());
    Log::Info("social: avatar " + Modules::fbLinkAvatar);
}

// No separator is put between the base and the id, so GraphUrl has to end with a slash.
std::string FacebookController::PictureAddress(const std::string& userId) {
    return SocialNetwork::Current().GraphUrl() + userId + std::string(kPictureQuery);
}

// ---- the score exchange

void FacebookController::PostScore(bool check) {
    if (check) {
        // Must be raised before GetScores, which picks its path by it. The upload follows from
        // OnGetScore, once the stored score is known.
        checkScore = true;
        GetScores();
        return;
    }
    checkScore = false;
    WebForm form;
    form.AddField("score", ScoreToPost());
    SocialNetwork::Current().API("/me/scores", GraphMethod::post, Bound(&FacebookController::OnPostScore), form);
}

std::string FacebookController::ScoreToPost() const {
    // With a local best of 1200.5, a stored 900 leads to posting "1200"; a stored 1500 leaves
    // postNewScore false and "1500" is sent again.
    return std::to_string(postNewScore ? Mathf::RoundToInt(Modules::totalScore) : oldScore);
}

void FacebookController::OnPostScore(const SocialResult& result) {
    Log::Info("Post score " + (result.Ok() ? result.rawResult : result.error));
    // Raised after a failed upload too, because LoadListEnemy polls it and would otherwise go on
    // waiting.
    isPostDone = true;
}

void FacebookController::GetScores() {
    const std::string path =
        checkScore ? "/" + SocialNetwork::Current().UserId() + "/scores" : std::string(kFriendsScoresPath);
    SocialNetwork::Current().API(path, GraphMethod::get, Bound(&FacebookController::OnGetScore));
}

void FacebookController::OnGetScore(const SocialResult& result) {
    if (RivalsWanted(*this)) {
        // Emptied before BuildList, because FillRow appends to these lists.
        Modules::fbAvatarEnemy.clear();
        Modules::fbNameEnemy.clear();
        Modules::fbHighScore.clear();
    }
    if (!result.Ok()) Log::Info("social: " + result.error);
    scoresList.clear();
    const nlohmann::json& data = Member(result.resultDictionary, "data");
    // After a failed request, or without a "data" array, the list stays empty and the steps below
    // still run, so the exchange reaches its end.
    if (data.is_array()) scoresList.assign(data.begin(), data.end());
    BuildList();
    if (checkScore) {
        // Must come after BuildList, where FillRow puts the network's score into oldScore. The
        // comparison is strict: equal scores send the stored one.
        postNewScore = static_cast<float>(oldScore) < Modules::totalScore;
        PostScore(false);
        return;
    }
    isGetDone = true;
    // Lowered only now, since FillRow needs it raised. Later board replies leave the rivals alone
    // until LoadListEnemy raises it again.
    getEnemy = false;
}

void FacebookController::BuildList() {
    if (panelGetInfo != nullptr) GameObject::Destroy(panelGetInfo);
    panelGetInfo = nullptr;
    // Picture requests remember this number, so it has to change before FillRow sends the new
    // ones; late replies for the old rows then no longer match.
    ++listGeneration_;
    std::vector<BoardRow> rows;
    // Rows keep the order of scoresList, because picture replies find their row by its index
    // there.
    for (const nlohmann::json& entry : scoresList) {
        const nlohmann::json& user = Member(entry, "user");
        rows.push_back(
            {FirstWord(TextOf(Member(user, "name"))), "Null", std::to_string(ScoreOf(TextOf(Member(entry, "score"))))});
    }
    // Without a list panel nothing is built, but the loop below still has to run: it also collects
    // the rivals and the stored score.
    if (panelListFriend != nullptr) {
        GameObject* holder = panelListFriend->transform().parent() != nullptr
                                 ? &panelListFriend->transform().parent()->gameObject()
                                 : &gameObject();
        panelGetInfo = BoardView::Build(*panelListFriend, *holder, Vector3{}, rows, Modules::colorListLine);
    }
    for (std::size_t i = 0; i < scoresList.size(); ++i) FillRow(i, scoresList[i]);
}

void FacebookController::FillRow(std::size_t index, const nlohmann::json& entry) {
    const nlohmann::json& user = Member(entry, "user");
    const std::string shownName = FirstWord(TextOf(Member(user, "name")));
    const std::string userId = TextOf(Member(user, "id"));
    const int score = ScoreOf(TextOf(Member(entry, "score")));
    // A friend level with the player counts as a rival: at a best of 1000, a score of 1000 is
    // added and 999 is not. The three lists grow together, so one index means the same friend in
    // each.
    if (RivalsWanted(*this) && static_cast<float>(score) >= Modules::totalScore) {
        Modules::fbNameEnemy.push_back(shownName);
        Modules::fbHighScore.push_back(static_cast<float>(score));
        Modules::fbAvatarEnemy.push_back(PictureAddress(userId));
    }
    if (checkScore) oldScore = score;
    RequestAvatar(index, userId);
}

void FacebookController::RequestAvatar(std::size_t index, const std::string& userId) {
    const auto shown = [this, alive = alive_, index, generation = listGeneration_](const SocialResult& result) {
        // Tested first, because the generation and the panel read further down are members.
        if (!*alive) return;
        if (!result.Ok() || result.texture == nullptr) {
            Log::Info("social: friend picture: " + (result.Ok() ? std::string("no picture") : result.error));
            return;
        }
        if (generation != listGeneration_ || panelGetInfo == nullptr) return;
        if (UiImage* avatar = BoardView::RowAvatar(*panelGetInfo, index))
            BoardView::ShowAvatar(*avatar, result.texture);
    };
    SocialNetwork::Current().API("/" + userId + std::string(kPictureQuery), GraphMethod::get, shown);
}

}  // namespace qv
