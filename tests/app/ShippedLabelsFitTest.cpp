#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/ShippedGame.h"
#include "core/DialogBox.h"
#include "core/GameSceneLoader.h"
#include "core/HubState.h"
#include "core/Modules.h"
#include "frontend/dialogs/TaskDialog.h"
#include "frontend/hud/BonusRoadBanner.h"
#include "frontend/pages/PageAchievement.h"
#include "frontend/pages/PageConstructHero.h"
#include "frontend/startup/ListResourcesGame.h"
#include "frontend/texts/AllLanguages.h"
#include "online/BoardView.h"
#include "platform/loop/Engine.h"
#include "platform/loop/Time.h"
#include "platform/object/Assets.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/InterfaceSystem.h"
#include "platform/ui/Label.h"
#include "platform/ui/LineBreaker.h"
#include "platform/ui/TextMarkup.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/Utf8.h"
#include "support/TestServices.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

constexpr int kCountUpSteps = 15;  // a page's counted-up numbers reach their values in 12 physics steps
constexpr float kSlack = 2;  // canvas units a glyph may overhang its box or a button, as a bearing or an accent does

std::string OneLine(std::string text) {
    for (std::size_t feed = text.find('\n'); feed != std::string::npos; feed = text.find('\n', feed))
        text.replace(feed, 1, "\\n");
    return text;
}

bool IsSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000; }

std::string Corners(const Rect& rect) {
    return "(" + std::to_string(static_cast<int>(rect.x)) + ", " + std::to_string(static_cast<int>(rect.y)) + ") - (" +
           std::to_string(static_cast<int>(rect.xMax())) + ", " + std::to_string(static_cast<int>(rect.yMax())) + ")";
}

// Where a laid-out glyph shows on the canvas (y up), the label's world rectangle given.
Rect OnCanvas(const PlacedGlyph& glyph, const UiRect& rect) {
    const Rect& world = rect.worldRect();
    const Vector2 scale = rect.worldScale();
    return {world.x + glyph.quad.x * scale.x, world.yMax() - glyph.quad.yMax() * scale.y, glyph.quad.width * scale.x,
            glyph.quad.height * scale.y};
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.x + kSlack < b.xMax() && b.x + kSlack < a.xMax() && a.y + kSlack < b.yMax() && b.y + kSlack < a.yMax();
}

// A glyph outside the label's box, or empty.
std::string InkOutside(const Label& label, Vector2 box) {
    for (const PlacedGlyph& glyph : label.layout().glyphs()) {
        const Rect& ink = glyph.quad;
        if (ink.x < -kSlack || ink.xMax() > box.x + kSlack || ink.y < -kSlack || ink.yMax() > box.y + kSlack)
            return "a glyph at " + Corners(ink) + " outside its " + std::to_string(static_cast<int>(box.x)) + " x " +
                   std::to_string(static_cast<int>(box.y)) + " box";
    }
    return {};
}

// A line that starts inside a word, or empty. Chinese, Japanese and Korean may break between characters
// where the text puts no space on the line before (a long word, or a text that spaces no words).
std::string BrokenWord(const Label& label) {
    const auto& lines = label.layout().lines();
    const std::u32string text = label.richText ? TextMarkup::Parse(label.text).text : Utf8::Decode(label.text);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::size_t begin = lines[i].begin;
        if (begin == 0 || begin >= text.size()) continue;
        const char32_t before = text[begin - 1];
        const char32_t after = text[begin];
        if (before == '\n' || IsSpace(before)) continue;
        const std::u32string_view previous(text.data() + lines[i - 1].begin, lines[i - 1].end - lines[i - 1].begin);
        const bool ideographic = LineBreaker::IsIdeographic(before) || LineBreaker::IsIdeographic(after);
        if (ideographic && std::none_of(previous.begin(), previous.end(), IsSpace)) continue;
        const std::u32string_view around(text.data() + lines[i - 1].begin, lines[i].end - lines[i - 1].begin);
        return "a word broken across lines in \"" + Utf8::Encode(around) + "\"";
    }
    return {};
}

// One screen's labels and buttons in drawing order.
struct Drawn {
    std::vector<std::pair<Label*, UiRect*>> labels;
    std::vector<std::pair<std::size_t, const UiRect*>> buttons;  // with the number of labels drawn before
};

void Collect(GameObject& object, Drawn& drawn) {
    if (!object.activeInHierarchy()) return;
    if (auto* rect = object.GetComponent<UiRect>()) {
        auto* label = object.GetComponent<Label>();
        if (label != nullptr && label->isActiveAndEnabled()) drawn.labels.emplace_back(label, rect);
        const auto* button = object.GetComponent<Button>();
        if (button != nullptr && button->isActiveAndEnabled()) drawn.buttons.emplace_back(drawn.labels.size(), rect);
    }
    for (const auto& child : object.children()) Collect(*child, drawn);
}

bool Contains(const Rect& outer, const Rect& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && inner.xMax() <= outer.xMax() && inner.yMax() <= outer.yMax();
}

// A button drawn over the label's text, or empty. A button that holds the label is drawn before it; one that
// covers the label's whole box (a tap-anywhere page) is a surface the text lies on.
std::string UnderButton(const Label& label, const UiRect& rect, std::size_t order, const Drawn& drawn) {
    for (const auto& [labelsBefore, button] : drawn.buttons) {
        if (labelsBefore <= order || Contains(button->worldRect(), rect.worldRect())) continue;
        for (const PlacedGlyph& glyph : label.layout().glyphs()) {
            if (Overlap(OnCanvas(glyph, rect), button->worldRect()))
                return "text under the button " + button->gameObject().Path();
        }
    }
    return {};
}

// The shipped scenes' interface labels in every language, laid out as a frame lays them out.
class ShippedLabels : public ShippedGame {
protected:
    void Open(const char* scene) {
        ASSERT_TRUE(engine.LoadSceneNow(scene));
        engine.Tick(Time::fixedDeltaTime);
    }

    GameObject& Object(std::string_view path) {
        GameObject* found = engine.activeScene().FindByPath(path);
        if (found == nullptr) ADD_FAILURE() << "no " << path << " in the scene";
        return found != nullptr ? *found : engine.activeScene().CreateRoot("missing");
    }

    void Steps(int count) {
        for (int i = 0; i < count; ++i) engine.Tick(Time::fixedDeltaTime);
    }

    void ChooseLanguage(int column) {
        Modules::indexLanguage = column;
        Object("MainCamera").SendMessage("ChangeAllLanguage");
    }

    // Lays the screen out now and reports each label that does not fit.
    void Check(GameObject& screen, std::string_view showing = {}) {
        InterfaceSystem& interface = engine.GetOrCreateSystem<InterfaceSystem>();
        interface.Layout();
        Drawn drawn;
        Collect(screen, drawn);
        for (std::size_t i = 0; i < drawn.labels.size(); ++i) {
            auto [label, rect] = drawn.labels[i];
            if (rect->worldScale().x <= 0 || rect->worldScale().y <= 0) continue;
            const Vector2 box{rect->rect().width, rect->rect().height};
            label->LayOut(box, interface.scaling().scale * rect->worldScale().y);
            std::string misfit = InkOutside(*label, box);
            if (misfit.empty()) misfit = BrokenWord(*label);
            if (misfit.empty()) misfit = UnderButton(*label, *rect, i, drawn);
            if (misfit.empty()) continue;
            ADD_FAILURE() << AllLanguages::listLangShort[static_cast<std::size_t>(Modules::indexLanguage)] << ' '
                          << label->gameObject().Path() << " \"" << OneLine(label->text) << "\"" << showing << ": "
                          << misfit;
        }
    }

    void CheckMenuAndPrompts() {
        Check(Object("MainGame/Interface/Menu"));
        GameObject& play = Object("MainGame/Interface/Play");
        GameObject& guide = Object("MainGame/Interface/Play/GameGuide");
        GameObject& banner = Object("MainGame/Interface/Play/TextEffectBonus");
        play.SetActive(true);
        guide.SetActive(true);
        Label* guideText = Object("MainGame/Interface/Play/GameGuide/TextGuide").GetComponent<Label>();
        for (const char* key : {"playSwipeLeft", "playSwipeRight", "playSwipeUp", "playSwipeDown", "playUseHoverboard",
                                "playUseHoverbike", "playBeginMove"}) {
            guideText->text = AllLanguages::Text(key);
            Check(guide, std::string(" (") + key + ")");
        }
        ASSERT_EQ(Modules::panelTextEffectBonus, &banner);
        for (const int message : {0, 1, 2}) {  // a race won, a race lost, the bonus road ahead
            banner.SetActive(false);
            BonusRoadBanner().ShowMessageBonusRoad(message);
            Check(banner);
        }
        guide.SetActive(false);
        banner.SetActive(false);
        Check(play);
        play.SetActive(false);
    }

    // The character page's profile box with every character's and board's profile (the test scene has no
    // catalogs loaded, so the rows are not there to press).
    void CheckProfiles(GameObject& root) {
        auto* page = root.transform().Find("MainCamera")->gameObject().GetComponent<PageConstructHero>();
        const std::pair<Label*, const char*> boxes[] = {{page->textNoteHero, "heroInfoHero"},
                                                        {page->textNoteSkis, "heroInfoHoverboard"}};
        for (const auto& [note, list] : boxes) {
            if (!note->isActiveAndEnabled()) continue;
            for (std::size_t i = 0; i < AllLanguages::ListSize(list); ++i) {
                note->text = AllLanguages::ListText(list, i);
                note->font = AllLanguages::FontB();  // as the page writes a profile
                Check(root, " (" + std::string(list) + " " + std::to_string(i) + ")");
            }
        }
    }

    // Each page opened as the menu opens it, then each of its tabs pressed in turn.
    void CheckPages() {
        const std::pair<const char*, std::vector<const char*>> pages[] = {
            {"PageHighScore", {}},
            {"PageAchievement", {"Tabs/Friends", "Tabs/Country", "Tabs/Multiplayer"}},
            {"ShopItems", {"Tabs/TabUpgrades", "Tabs/TabBuyItems"}},
            {"HeroConstruct", {"TabSkis", "TabHero"}},
            {"OpenMysteryBox", {}}};
        for (const auto& [page, tabs] : pages) {
            GameObject& root = Object(page);
            root.SetActive(true);
            root.transform().Find("MainCamera")->gameObject().SendMessage("CallStart");
            Steps(kCountUpSteps);
            Check(root);
            for (const char* tab : tabs) {
                Object(std::string(page) + "/MainCamera/Canvas/" + tab).GetComponent<Button>()->OnClick();
                Steps(2);
                Check(root, std::string(" (") + tab + ")");
                if (std::string_view(page) == "HeroConstruct") CheckProfiles(root);
            }
            root.SetActive(false);
        }
    }

    // Each dialog opened as the game opens it: asked to fill itself in, then shown.
    void CheckDialogs() {
        const std::pair<const char*, const char*> dialogs[] = {{"SaveMe", "StartShowMessage"},
                                                               {"NotEnoughKeys", "StartShowMessage"},
                                                               {"BonusFirst", ""},
                                                               {"MissionsBox", "UpdateLanguage"},
                                                               {"ChallengeBox", "UpdateLanguage"},
                                                               {"Setting", "StartShowMessage"},
                                                               {"PauseGame", "ShowMessageBox"},
                                                               {"CountTime", "StartCount"},
                                                               {"Rate", "StartShowMessage"},
                                                               {"GetKeys", "ShowMessageBox"},
                                                               {"GetSkis", "ShowMessageBox"},
                                                               {"ListLanguage", "StartShowMessage"}};
        for (const auto& [name, prepare] : dialogs) {
            GameObject& dialog = Object(std::string("Dialogs/") + name);
            dialog.SetActive(true);
            if (*prepare != 0) dialog.SendMessage(prepare);
            DialogBox::Open(&dialog);
            Steps(2);
            Check(dialog);
            dialog.SetActive(false);
        }
    }

    // The day's task dialogs showing each task the service hands out.
    void CheckTasks() {
        std::ifstream in(fs::path(QV_TEST_ASSETS) / "service/missions.json");
        const nlohmann::json tasks = nlohmann::json::parse(in);
        const std::tuple<const char*, const char*, std::string&> dialogs[] = {
            {"MissionsBox", "missions", Modules::dataMissionsUse},
            {"ChallengeBox", "challenges", Modules::dataChallengeUse}};
        for (const auto& [name, list, inUse] : dialogs) {
            GameObject& dialog = Object(std::string("Dialogs/") + name);
            dialog.SetActive(true);
            DialogBox::Open(&dialog);
            for (const auto& task : tasks[list]) {
                inUse = task.get<std::string>();
                dialog.GetComponent<TaskDialog>()->StartShowMessage(true);
                Steps(1);
                Check(dialog, " (" + inUse + ")");
            }
            inUse.clear();
            dialog.SetActive(false);
        }
    }
};

// Each page, each dialog on its own, the menu, and the run's prompts and banners with each text they show.
TEST_F(ShippedLabels, EveryLabelOfTheGameSceneFitsItsBoxInEveryLanguage) {
    Open("MainGame");
    for (int column = 0; column < static_cast<int>(AllLanguages::kColumns); ++column) {
        ChooseLanguage(column);
        CheckMenuAndPrompts();
        CheckPages();
        CheckDialogs();
        CheckTasks();
    }
}

// A page refreshed in another language keeps no English text that the table translates (a button left as
// the page was built).
TEST_F(ShippedLabels, EveryPageShowsItsTextsInTheChosenLanguage) {
    Open("MainGame");
    std::map<std::string, std::string> keyOfEnglish;
    for (const std::string& key : AllLanguages::Keys()) keyOfEnglish.emplace(AllLanguages::Text(key, 0), key);
    for (std::size_t column = 1; column < AllLanguages::kColumns; ++column) {
        ChooseLanguage(static_cast<int>(column));
        for (const char* page : {"PageAchievement", "ShopItems", "HeroConstruct"}) {
            GameObject& root = Object(page);
            root.SetActive(true);
            root.transform().Find("MainCamera")->gameObject().SendMessage("CallStart");
            Steps(2);
            Drawn drawn;
            Collect(root, drawn);
            for (const auto& [label, rect] : drawn.labels) {
                const auto english = keyOfEnglish.find(label->text);
                if (english == keyOfEnglish.end() || AllLanguages::Text(english->second, column) == label->text)
                    continue;
                ADD_FAILURE() << AllLanguages::listLangShort[column] << ' ' << label->gameObject().Path() << " shows \""
                              << label->text << "\" in English (" << english->second << ")";
            }
            root.SetActive(false);
        }
    }
}

// The largest balances a devoted player reaches, on every page that shows them.
TEST_F(ShippedLabels, ARichPlayersBalancesFitInEveryLanguage) {
    Open("MainGame");
    Steps(30);  // the menu is up once the track is laid
    Modules::totalCoin = 9999999;
    Modules::totalKey = 99999;
    Modules::totalSkis = 9999;
    Modules::totalHeadStart = 9999;
    Modules::totalScoreBooster = 9999;
    Modules::totalScore = 9999999;
    Modules::scorePlayer = 9999999;
    Modules::coinPlayer = 99999;
    Steps(30);  // the menu shows a changed balance 0.3 s after its pop-up
    for (int column = 0; column < static_cast<int>(AllLanguages::kColumns); ++column) {
        ChooseLanguage(column);
        Check(Object("MainGame/Interface/Menu"));
        CheckPages();
        CheckDialogs();
    }
}

// Names as long as the service keeps them (32 characters), in the scripts players write them in, with the
// highest scores, on the country and race boards.
TEST_F(ShippedLabels, LongPlayerNamesFitTheBoards) {
    Open("MainGame");
    const std::vector<BoardRow> rows{{"Maximilian Alexander of Habsburg", "Null", "99999999"},
                                     {"Александра Константинопольская", "Null", "99999999"},
                                     {"ヴィクトリア・アレクサンドロヴナ・ロマノヴァ", "Null", "99999999"},
                                     {"Nguyễn Thị Phương Thảo Hoàng Anh", "Null", "99999999"},
                                     {"Supercalifragilisticexpialidocio", "Null", "99999999"}};
    GameObject& root = Object("PageAchievement");
    root.SetActive(true);
    auto* page = Object("PageAchievement/MainCamera").GetComponent<PageAchievement>();
    ASSERT_NE(page, nullptr);
    page->CallStart();
    const std::tuple<const char*, GameObject*, GameObject*, Vector3> boards[] = {
        {"Tabs/Country", page->listTempCountry, page->parentListCountry, page->pointListCountry},
        {"Tabs/Multiplayer", page->listTempMultiplayer, page->parentListMultiplayer, page->pointListMultiplayer}};
    for (const auto& [tab, listTemplate, parent, point] : boards) {
        ASSERT_TRUE(listTemplate != nullptr && parent != nullptr) << tab;
        Object(std::string("PageAchievement/MainCamera/Canvas/") + tab).GetComponent<Button>()->OnClick();
        BoardView::Build(*listTemplate, *parent, point, rows, Modules::colorListLine);
        Steps(1);
        Check(root, std::string(" (") + tab + ")");
    }
}

TEST_F(ShippedLabels, TheLoadingScreenFitsItsTextsInEveryLanguage) {
    Open("Loading");
    for (int column = 0; column < static_cast<int>(AllLanguages::kColumns); ++column) {
        Modules::indexLanguage = column;
        GameObject* resources = GameObject::Find("Resources");  // kept across the change of scene
        ASSERT_NE(resources, nullptr);
        resources->GetComponent<ListResourcesGame>()->Start();
        Check(Object("Interface"));
    }
}

TEST_F(ShippedLabels, TheShowcaseFitsItsLineInEachLanguage) {
    Open("Showcase");
    Check(Object("Interface"));
}

}  // namespace
}  // namespace qv
