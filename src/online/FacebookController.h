#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/loop/Behaviour.h"

namespace qv {

class GameObject;
struct SocialResult;

// The social network's side of the game: login and its one-time bonus, the player's name, picture and id,
// the score exchange (a check pass reading the stored score, an upload, then the friends' board) that
// builds the friends list and the rivals. One instance lives through every scene.
class FacebookController final : public Behaviour {
    QV_COMPONENT(FacebookController)

public:
    static constexpr int kLoginBonusCoins = 10000;

    GameObject* panelListFriend = nullptr;
    GameObject* panelGetInfo = nullptr;
    bool isPostDone = false;
    bool isGetDone = false;
    bool getEnemy = true;
    bool checkScore = true;
    int oldScore = 0;
    bool postNewScore = true;
    std::vector<nlohmann::json> scoresList;

    FacebookController();
    ~FacebookController() override;

    void VisitFields(FieldVisitor& v) override;
    static OperationTable DeclareOperations();

    void Awake() override;
    void Update() override;
    // The application came back from a pause (or lost the front).
    void OnApplicationPause(bool paused);

    void SetInit();
    void FBlogin();
    void DealWithFBMenus(bool isLoggedIn);
    void PostScore(bool check);
    void GetScores();

    void LoginReadCallback(const SocialResult& result);
    void DisplayUsername(const SocialResult& result);
    void DisplayProfilePic(const SocialResult& result);
    void OnPostScore(const SocialResult& result);
    void OnGetScore(const SocialResult& result);

    // The score the upload sends: the local best rounded (halves to even) or the network's stored one.
    std::string ScoreToPost() const;
    // A user's public picture address on the graph.
    static std::string PictureAddress(const std::string& userId);

private:
    void BuildList();
    void FillRow(std::size_t index, const nlohmann::json& entry);
    void RequestAvatar(std::size_t index, const std::string& userId);
    // Calls made on this object's behalf reach it only while it lives.
    template <class Member>
    auto Bound(Member member);

    std::shared_ptr<bool> alive_;
    // Which built list a picture reply belongs to; a list rebuilt since gets none of the old replies.
    int listGeneration_ = 0;
};

}  // namespace qv
