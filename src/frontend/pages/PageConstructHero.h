#pragma once

#include <string>
#include <vector>

#include "frontend/pages/HeroPictures.h"
#include "platform/loop/Behaviour.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

namespace qv {

class EffectUpScore;
class GameObject;
class Label;
class UiImage;
class UiRect;

// The character and hoverboard page: a posed preview of the catalog entry on view turning on its stage,
// with its profile; thumbnail rows of both catalogs (one row per physics step), each with a picture of its
// model drawn once per opening; and the button that buys a locked entry with coins or chooses an unlocked
// one for the runs. List building lives in PageConstructHeroLists.cpp.
class PageConstructHero final : public Behaviour {
    QV_COMPONENT(PageConstructHero)

public:
    Label* textKey = nullptr;
    Label* textCoin = nullptr;
    EffectUpScore* textHighScore = nullptr;
    Label* textValueHero = nullptr;
    Label* textValueSkis = nullptr;
    Label* textNoteHero = nullptr;
    Label* textNoteSkis = nullptr;
    Label* textCharactersA = nullptr;
    Label* textCharactersB = nullptr;
    Label* textHoverboardA = nullptr;
    Label* textHoverboardB = nullptr;
    Label* textPlay = nullptr;
    Label* textGoHome = nullptr;
    Label* textRank = nullptr;
    GameObject* panelBuyHero = nullptr;
    GameObject* panelBuySkis = nullptr;
    // The two tab buttons' backgrounds: the open tab stands out in colorTabOpen.
    UiImage* tabHero = nullptr;
    UiImage* tabSkis = nullptr;
    Color colorTabOpen = Color::Rgb(242, 115, 26);
    Color colorTabClosed = Color::Rgb(51, 140, 242);
    UiRect* contentHero = nullptr;
    UiRect* contentSkis = nullptr;
    GameObject* itemTempHero = nullptr;
    GameObject* itemTempSkis = nullptr;
    Vector3 pointShowHero;
    Vector3 scaleShowHero{1, 1, 1};
    Vector3 pointShowSkis;
    Vector3 scaleShowSkis{1, 1, 1};
    Vector3 angleShowSkis{0, 180, 0};  // a three-quarter view shows the board's length
    Vector3 pointShowThumHero;
    Vector3 scaleShowThumHero{1, 1, 1};
    Vector3 pointShowThumSkis;
    Vector3 scaleShowThumSkis{1, 1, 1};
    std::vector<float> valueScrollHero;
    std::vector<float> valueScrollSkis;
    float widthItemRow = 120;  // distance between thumbnail rows in canvas units
    float speedTurnShow = 24;  // degrees per second the preview turns on its stage
    std::vector<std::string> audioHero;
    UiImage* iconHeroSale = nullptr;
    UiImage* iconSkisSale = nullptr;
    Color colorError = Color::Rgb(255, 0, 0);
    Color colorOriginButBuyHero = Color::white();
    Color colorOriginButBuySkis = Color::white();
    std::string valueOriginButBuyHero = "10000";
    std::string valueOriginButBuySkis = "10000";

    GameObject* heroChooseShow = nullptr;
    std::string codeHeroChoose = "001";
    std::string codeSkisChoose = "001";
    int indexChooseHero = 0;
    int indexChooseSkis = 0;
    bool mesLoadListHero = false;
    int runLoadListHero = 0;
    bool mesLoadListSkis = false;
    int runLoadListSkis = 0;
    bool showErrorHero = false;
    bool showErrorSkis = false;

    void VisitFields(FieldVisitor& v) override;
    static OperationTable DeclareOperations();
    void FixedUpdate() override;
    void Update() override;
    void OnDisable() override;

    void CallStart();
    void ButtonBuyHeroClick(bool playAudio);
    void ButtonBuySkisClick(bool playAudio);
    void ButtonHeroClick(const std::string& codeHero);
    void ButtonSkisClick(const std::string& codeSkis);
    void ButtonCoinHeroClick();
    void ButtonCoinSkisClick();
    void LoadHeroChoose();
    void LoadSkisChoose();
    void LoadListHero();
    void LoadListSkis();
    void ResetButtonListHero(const std::string& codeActive);
    void ResetButtonListSkis(const std::string& codeActive);
    void ShowMessageErrorHero(const std::string& textError);
    void ShowMessageErrorSkis(const std::string& textError);
    void ResetValueOriginHero();
    void ResetValueOriginSkis();
    void PlayAudioHero(const std::string& audioPlay);
    void ChangeAllLanguage();
    void ButtonPlayClick();
    void ButtonGoHomeClick();
    void ButtonRankClick();

private:
    // The tab buttons' operations: switching by a press plays the button sound.
    void PressTabHero() { ButtonBuyHeroClick(true); }
    void PressTabSkis() { ButtonBuySkisClick(true); }
    // One thumbnail row per physics step; true while rows are still missing.
    bool AddRowHero();
    bool AddRowSkis();
    // What a row says under its picture.
    enum class RowState { locked, unlocked, inUse };
    struct RowEntry {
        std::string code;
        std::string name;
        RowState state;
        float cost;
    };
    GameObject* AddRow(const GameObject& rowTemplate, UiRect& content, int index, const RowEntry& entry, bool chosen);
    static RowState RowStateOf(const std::string& code, const std::string& codeUse,
                               const std::vector<std::string>& unlocked);
    void ShowRowState(GameObject& row, RowState state, float cost) const;
    void RefreshRows(bool board);
    // Rows get their pictures as the pictures are drawn, or at once when they were drawn before.
    void ShowPictures();
    void ShowPicture(GameObject& row, bool board) const;
    void RequestPictures();
    // Frees the rows and their pictures when the page goes.
    void ClearLists();
    void ScrollTo(UiRect* content, const std::vector<float>& positions, int index) const;
    void ShowHeroModel(const GameObject& hero);
    // The buy label: chosen, unlocked or the price. Returns it as written.
    static std::string BuyText(const std::string& code, const std::string& codeUse,
                               const std::vector<std::string>& unlocked, float cost);
    // Buys or chooses the entry on view; false when the coins do not reach its price.
    static bool BuyOrChoose(const std::string& code, Label* textValue, std::vector<std::string>& unlocked,
                            std::string& codeUse, void (*saveList)(), void (*saveUse)(), Label* textCoin);
    static void ShowBadge(UiImage* badge, const std::string& iconSale);
    static void SetText(Label* label, const std::string& text, const std::string& font);
    void ShowOwnPanel(bool heroTab);

    HeroPictures pictures_;
};

}  // namespace qv
