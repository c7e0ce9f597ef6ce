/*
 * Holds the results page's fields and the state its board loading works on. PostScoreWorld waits
 * until statusPost is set, then starts GetScoreCountry and GetDataMultiplayer, which each pack a
 * template, a container, a panel and a loading indicator into a Board for LoadBoard. LoadBoard
 * posts the request through client_, puts a panel built from the reply in place of the old one and
 * starts LoadImageBoard for rows that have a picture. These coroutines write into the page's
 * fields through references, so the page must outlive them.
 */
#pragma once

#include <memory>
#include <string>

#include "online/BoardView.h"
#include "online/ServiceClient.h"
#include "platform/loop/Behaviour.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

namespace qv {

// Forward declarations are enough, because the header uses these types only through pointers and
// references.
class Button;
class EffectUpScore;
class FacebookController;
class GameObject;
class Label;
class UiImage;

// The results and ranking page: the totals (and a run's score and coins), the double-coins offer, the hero on
// its pedestal, and the ranking tabs whose country and multiplayer boards come from the web service.
class PageAchievement final : public Behaviour {
    QV_COMPONENT(PageAchievement)

public:
    Label* textKey = nullptr;
    Label* textCoin = nullptr;
    EffectUpScore* textHighScore = nullptr;
    EffectUpScore* textHighCoin = nullptr;
    Vector3 pointShowHero;
    Vector3 scaleShowHero{1, 1, 1};
    GameObject* mainCharacter = nullptr;

    UiImage* fbAvatar = nullptr;
    Label* fbName = nullptr;
    Label* fbScore = nullptr;
    Label* fbIndex = nullptr;
    GameObject* panelFBLogin = nullptr;
    FacebookController* fbController = nullptr;

    Button* doubleCoin = nullptr;
    Color colorBlinkCoinA = Color::white();
    Color colorBlinkCoinB = Color::Rgb(0, 255, 0);
    Color colorBlinkTextA = Color::black();
    Color colorBlinkTextB = Color::white();

    GameObject* listTempFriend = nullptr;
    // LoadBoard passes a board's template, container and point to BoardView::Build. If the
    // template or the container is null, it logs an error and drops the reply.
    GameObject* listTempCountry = nullptr;
    GameObject* listTempWorld = nullptr;
    GameObject* listTempMultiplayer = nullptr;
    GameObject* parentListFriend = nullptr;
    GameObject* parentListCountry = nullptr;
    GameObject* parentListWorld = nullptr;
    GameObject* parentListMultiplayer = nullptr;
    Vector3 pointListFriend;
    Vector3 pointListCountry;
    Vector3 pointListWorld;
    Vector3 pointListMultiplayer;
    // The board built last. LoadImageBoard remembers this pointer when it starts and drops its
    // picture if the pointer has changed by the time the download ends.
    GameObject* panelTopCountry = nullptr;
    GameObject* panelTopWorld = nullptr;
    GameObject* panelTopMultiplayer = nullptr;
    // Slot i belongs to row i. LoadBoard resets the list to one null slot per row, and each
    // finished download fills its own slot.
    AvatarTextures listAvatarCountry;
    AvatarTextures listAvatarWorld;
    AvatarTextures listAvatarMultiPlayer;
    bool statusPost = false;

    GameObject* panelLoadingA = nullptr;
    GameObject* panelLoadingB = nullptr;
    // Stays on when the country request brings no answer, and is hidden once the board is built;
    // panelLoadingD does the same for the multiplayer board.
    GameObject* panelLoadingC = nullptr;
    GameObject* panelLoadingD = nullptr;

    Label* textPlay = nullptr;
    Label* textGoHome = nullptr;
    Label* textShop = nullptr;
    Label* textScore = nullptr;
    Label* textDoubleCoin = nullptr;
    Label* textNoName = nullptr;
    Label* textTopFriendA = nullptr;
    Label* textTopFriendB = nullptr;
    Label* textTopFriendC = nullptr;
    Label* textTopCountryA = nullptr;
    Label* textTopCountryB = nullptr;
    Label* textTopCountryC = nullptr;
    Label* textTopWorldA = nullptr;
    Label* textTopWorldB = nullptr;
    Label* textTopWorldC = nullptr;
    Label* textTopMultiplayerA = nullptr;
    Label* textTopMultiplayerB = nullptr;
    Label* textTopMultiplayerC = nullptr;
    Label* textLoginFB = nullptr;
    Label* textNoteBonus = nullptr;
    Label* textLoadingA = nullptr;
    Label* textLoadingB = nullptr;
    Label* textLoadingC = nullptr;
    Label* textLoadingD = nullptr;

    PageAchievement();
    ~PageAchievement() override;

    void VisitFields(FieldVisitor& v) override;
    static OperationTable DeclareOperations();
    void Update() override;
    void OnDisable() override;

    void CallStart();
    void ChangeAllLanguage();
    void DoubleCoins();
    void CallReward(bool obj);
    void BlinkDoubleCoin();
    void PostScoreFacebook();
    void GetScoreFacebook();
    void GetBoardScoreFacebook();
    // The coin total again, after a payment made while the page is shown (the login bonus).
    void ShowTotalCoin();
    void PostScoreWorld();
    void ButtonTopFacebookClick();
    void ButtonTopCountryClick();
    void ButtonTopWorldClick();
    void ButtonTopMultiplayerClick();
    void ButtonLoginFacebook();
    // The social controller of the loading scene, found once it is there.
    FacebookController* SocialController();
    void ButtonPlayClick();
    void ButtonGoHomeClick();
    void ButtonShopClick();

private:
    struct Board;

    void ShowHero();
    void ShowLoadingIndicators();
    void PaintDoubleCoin(Color image, Color text);
    Label* DoubleCoinLabel() const;
    void SetTabs(int friendTab, int countryTab, int worldTab, int multiplayerTab);
    bool AchievementShown() const;
    void ResetSocialState();
    GameObject* OwnRow() const;

    Routine PostScore();
    Routine GetScoreCountry();
    Routine GetDataMultiplayer();
    // The old panel is destroyed only after a non-empty reply, so a failed request leaves the
    // previous board standing.
    Routine LoadBoard(Board board, WebForm form);
    // The url is taken by value because the row it comes from is a local of LoadBoard, which can
    // end while the download is still running.
    Routine LoadImageBoard(std::string url, std::size_t index, Board board);
    static void ShowEmptyNote(GameObject& builtBoard, bool empty);

    ServiceClient client_;
    // Told when the page goes, so a late advertisement completion pays nothing.
    std::shared_ptr<bool> alive_;
};

}  // namespace qv
