// The hero page's thumbnail rows: each list is rebuilt on a tab switch, one row per physics step, and then
// scrolled to the entry on view. A row shows the entry's name and, while it is locked, its price.
#include <algorithm>
#include <string>

#include "core/Modules.h"
#include "frontend/pages/ChangeImageClick.h"
#include "frontend/pages/PageConstructHero.h"
#include "frontend/pages/SkisController.h"
#include "frontend/texts/AllLanguages.h"
#include "platform/device/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Instantiate.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"
#include "runner/HeroController.h"

namespace qv {

namespace {

void DestroyChildren(UiRect* content) {
    if (content == nullptr) return;
    for (const auto& child : content->gameObject().children()) GameObject::Destroy(child.get());
}

// The first line of a profile or data sheet is the entry's name.
std::string FirstLine(const std::string& text) {
    std::string line = text.substr(0, text.find('\n'));
    if (const auto colon = line.find(": "); colon != std::string::npos) line = line.substr(colon + 2);
    return line;
}

template <class F>
void ForEachRow(UiRect* content, F&& visit) {
    if (content == nullptr) return;
    for (const auto& child : content->gameObject().children()) {
        if (auto* row = child->GetComponent<ChangeImageClick>()) visit(*row);
    }
}

}  // namespace

void PageConstructHero::LoadListHero() {
    DestroyChildren(contentHero);
    mesLoadListHero = true;
    runLoadListHero = 0;
}

void PageConstructHero::LoadListSkis() {
    DestroyChildren(contentSkis);
    mesLoadListSkis = true;
    runLoadListSkis = 0;
}

void PageConstructHero::FixedUpdate() {
    if (mesLoadListHero && !AddRowHero()) {
        mesLoadListHero = false;
        ScrollTo(contentHero, valueScrollHero, indexChooseHero);
    }
    if (mesLoadListSkis && !AddRowSkis()) {
        mesLoadListSkis = false;
        ScrollTo(contentSkis, valueScrollSkis, indexChooseSkis);
    }
}

bool PageConstructHero::AddRowHero() {
    const auto i = static_cast<std::size_t>(runLoadListHero);
    if (i >= Modules::listHeroUse.size() || itemTempHero == nullptr || contentHero == nullptr) return false;
    const auto& hero = *Modules::listHeroUse[i]->GetComponent<HeroController>();
    const bool chosen = hero.idHero == codeHeroChoose;
    const bool locked = std::find(Modules::listHeroUnlock.begin(), Modules::listHeroUnlock.end(), hero.idHero) ==
                        Modules::listHeroUnlock.end();
    const std::string name = FirstLine(AllLanguages::ListText("heroInfoHero", static_cast<std::size_t>(hero.noteHero)));
    AddRow(*itemTempHero, *contentHero, runLoadListHero, hero.idHero, name,
           locked ? std::to_string(static_cast<int>(hero.costHero)) : std::string(), chosen);
    if (chosen) indexChooseHero = runLoadListHero;
    ++runLoadListHero;
    return true;
}

bool PageConstructHero::AddRowSkis() {
    const auto i = static_cast<std::size_t>(runLoadListSkis);
    if (i >= Modules::listSkisUse.size() || itemTempSkis == nullptr || contentSkis == nullptr) return false;
    const auto& skis = *Modules::listSkisUse[i]->GetComponent<SkisController>();
    const bool chosen = skis.idSkis == codeSkisChoose;
    const bool locked = std::find(Modules::listSkisUnlock.begin(), Modules::listSkisUnlock.end(), skis.idSkis) ==
                        Modules::listSkisUnlock.end();
    const std::string name =
        FirstLine(AllLanguages::ListText("heroInfoHoverboard", static_cast<std::size_t>(skis.noteSkis)));
    AddRow(*itemTempSkis, *contentSkis, runLoadListSkis, skis.idSkis, name,
           locked ? std::to_string(static_cast<int>(skis.costSkis)) : std::string(), chosen);
    if (chosen) indexChooseSkis = runLoadListSkis;
    ++runLoadListSkis;
    return true;
}

GameObject* PageConstructHero::AddRow(const GameObject& rowTemplate, UiRect& content, int index, const std::string& code,
                                      const std::string& name, const std::string& price, bool chosen) {
    GameObject& row = Instantiate(rowTemplate, &content.transform());
    row.name = "Row" + code;
    row.SetActive(true);
    if (auto* rect = row.GetComponent<UiRect>()) rect->anchoredPosition.x += static_cast<float>(index) * widthItemRow;
    content.sizeDelta.x = static_cast<float>(index + 1) * widthItemRow;
    const auto& children = row.children();
    // First child: the sale badge, hidden here (no entry of the catalogs is on sale); then name and price.
    if (!children.empty()) {
        if (auto* badge = children[0]->GetComponent<UiImage>()) badge->color = Color{1, 1, 1, 0};
    }
    if (children.size() > 1) SetText(children[1]->GetComponent<Label>(), name, AllLanguages::FontB());
    if (children.size() > 2) SetText(children[2]->GetComponent<Label>(), price, AllLanguages::FontA());
    auto* click = row.GetComponent<ChangeImageClick>();
    if (click == nullptr) {
        Log::Error("PageConstructHero: the row template '" + rowTemplate.name + "' has no ChangeImageClick");
        return &row;
    }
    click->codeObject = code;
    click->page = this;
    if (chosen)
        click->OpenImageFront();
    else
        click->CloseImageFront();
    return &row;
}

void PageConstructHero::ScrollTo(UiRect* content, const std::vector<float>& positions, int index) const {
    if (content == nullptr || index < 0 || static_cast<std::size_t>(index) >= positions.size()) return;
    content->anchoredPosition.x = positions[static_cast<std::size_t>(index)];
}

void PageConstructHero::ResetButtonListHero(const std::string& codeActive) {
    ForEachRow(contentHero, [&codeActive](ChangeImageClick& row) {
        if (row.codeObject != codeActive) row.CloseImageFront();
    });
}

void PageConstructHero::ResetButtonListSkis(const std::string& codeActive) {
    ForEachRow(contentSkis, [&codeActive](ChangeImageClick& row) {
        if (row.codeObject != codeActive) row.CloseImageFront();
    });
}

}  // namespace qv
