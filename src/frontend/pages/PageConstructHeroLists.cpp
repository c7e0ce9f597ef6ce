// The hero page's thumbnail rows: each list is rebuilt on a tab switch, one row per physics step, and then
// scrolled to the entry on view. A row shows the entry's name, the picture of its model (dimmed while
// locked) and its price, "UNLOCKED" or "SELECTED".
#include <algorithm>
#include <cmath>
#include <string>

#include "core/Modules.h"
#include "frontend/pages/ChangeImageClick.h"
#include "frontend/pages/PageConstructHero.h"
#include "frontend/pages/SkisController.h"
#include "frontend/texts/AllLanguages.h"
#include "platform/device/Log.h"
#include "platform/loop/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/object/Instantiate.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"
#include "runner/HeroController.h"

namespace qv {

namespace {

const Color kLockedPicture{0.5f, 0.5f, 0.58f, 1};
const Color kPriceColor = Color::Rgb(255, 214, 64);
const Color kUnlockedColor = Color::Rgb(200, 225, 255);
const Color kInUseColor = Color::Rgb(110, 235, 130);

// A null list root is accepted and ignored, so the callers pass contentHero and contentSkis
// without checking them first.
void DestroyChildren(UiRect* content) {
    if (content == nullptr) return;
    for (const auto& child : content->gameObject().children()) GameObject::Destroy(child.get());
}

// The first line of a profile or data sheet is the entry's name.
std::string FirstLine(const std::string& text) {
    // Without a newline, find returns npos and substr keeps the whole text. "Name: Rex\nAge: 5"
    // gives "Rex", and a first line without ": " comes back unchanged.
    std::string line = text.substr(0, text.find('\n'));
    if (const auto colon = line.find(": "); colon != std::string::npos) line = line.substr(colon + 2);
    return line;
}

// Children without a ChangeImageClick are passed over, so visitors can rely on codeObject being
// there to tell which entry a row stands for.
template <class F>
void ForEachRow(UiRect* content, F&& visit) {
    if (content == nullptr) return;
    for (const auto& child : content->gameObject().children()) {
        if (auto* row = child->GetComponent<ChangeImageClick>()) visit(*row);
    }
}

// The result is null both when the row has no child of that name and when the child lacks the
// component, so one check covers both cases.
template <class T>
T* RowPart(GameObject& row, std::string_view name) {
    Transform* part = row.transform().Find(name);
    return part != nullptr ? part->gameObject().GetComponent<T>() : nullptr;
}

bool Unlocked(const std::vector<std::string>& unlocked, const std::string& code) {
    return std::find(unlocked.begin(), unlocked.end(), code) != unlocked.end();
}

}  // namespace

// This only empties the list and arms the build; FixedUpdate adds the rows. Setting the counter
// back to 0 lets a call in the middle of a build start over from the first entry.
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
    // With 5 entries, five steps add rows 0 to 4, and the sixth gets false, clears the flag and
    // scrolls. The scroll has to wait until then because indexChooseHero is found while the rows
    // are being added.
    if (mesLoadListHero && !AddRowHero()) {
        mesLoadListHero = false;
        ScrollTo(contentHero, valueScrollHero, indexChooseHero);
    }
    if (mesLoadListSkis && !AddRowSkis()) {
        mesLoadListSkis = false;
        ScrollTo(contentSkis, valueScrollSkis, indexChooseSkis);
    }
}

// True means an entry was handled and the build goes on, even if AddRow refused the template;
// false ends the build. The counter moves on in both outcomes of AddRow, so a bad template cannot
// keep the build running forever.
bool PageConstructHero::AddRowHero() {
    const auto i = static_cast<std::size_t>(runLoadListHero);
    if (i >= Modules::listHeroUse.size() || itemTempHero == nullptr || contentHero == nullptr) return false;
    const auto& hero = *Modules::listHeroUse[i]->GetComponent<HeroController>();
    // The highlight follows the page's codeHeroChoose, while the status text follows
    // Modules::codeHeroUse, so the highlighted row and the "SELECTED" row can be different ones.
    const bool chosen = hero.idHero == codeHeroChoose;
    const RowEntry entry{hero.idHero,
                         FirstLine(AllLanguages::ListText("heroInfoHero", static_cast<std::size_t>(hero.noteHero))),
                         RowStateOf(hero.idHero, Modules::codeHeroUse, Modules::listHeroUnlock), hero.costHero};
    if (GameObject* row = AddRow(*itemTempHero, *contentHero, runLoadListHero, entry, chosen)) ShowPicture(*row, false);
    if (chosen) indexChooseHero = runLoadListHero;
    ++runLoadListHero;
    return true;
}

bool PageConstructHero::AddRowSkis() {
    const auto i = static_cast<std::size_t>(runLoadListSkis);
    if (i >= Modules::listSkisUse.size() || itemTempSkis == nullptr || contentSkis == nullptr) return false;
    const auto& skis = *Modules::listSkisUse[i]->GetComponent<SkisController>();
    const bool chosen = skis.idSkis == codeSkisChoose;
    const RowEntry entry{
        skis.idSkis, FirstLine(AllLanguages::ListText("heroInfoHoverboard", static_cast<std::size_t>(skis.noteSkis))),
        RowStateOf(skis.idSkis, Modules::codeSkisUse, Modules::listSkisUnlock), skis.costSkis};
    if (GameObject* row = AddRow(*itemTempSkis, *contentSkis, runLoadListSkis, entry, chosen)) ShowPicture(*row, true);
    if (chosen) indexChooseSkis = runLoadListSkis;
    ++runLoadListSkis;
    return true;
}

GameObject* PageConstructHero::AddRow(const GameObject& rowTemplate, UiRect& content, int index, const RowEntry& entry,
                                      bool chosen) {
    // Checking the template before copying it means that a bad one leaves no half-built row
    // behind, and that the copy's ChangeImageClick can be used below without a null check.
    if (rowTemplate.GetComponent<ChangeImageClick>() == nullptr) {
        Log::Error("PageConstructHero: the row template '" + rowTemplate.name + "' has no ChangeImageClick");
        return nullptr;
    }
    GameObject& row = Instantiate(rowTemplate, &content.transform());
    row.name = "Row" + entry.code;
    row.SetActive(true);
    // The shift is added to the template's own position, and the content grows with each row. With
    // a widthItemRow of 200, the row at index 3 moves 600 to the right and the content becomes 800
    // wide.
    if (auto* rect = row.GetComponent<UiRect>()) rect->anchoredPosition.x += static_cast<float>(index) * widthItemRow;
    content.sizeDelta.x = static_cast<float>(index + 1) * widthItemRow;
    // No entry of the catalogs is on sale: the badge stays hidden.
    if (auto* badge = RowPart<UiImage>(row, "Badge")) badge->color = Color{1, 1, 1, 0};
    SetText(RowPart<Label>(row, "Name"), entry.name, AllLanguages::FontB());
    ShowRowState(row, entry.state, entry.cost);
    auto* click = row.GetComponent<ChangeImageClick>();
    // ShowPicture, RefreshRows and the two reset methods identify a row by this code, so it must
    // be set before the row is handed back.
    click->codeObject = entry.code;
    click->page = this;
    if (chosen) click->OpenImageFront();
    else click->CloseImageFront();
    return &row;
}

// The entry in use is tested first, so it reads as in use even if its code is not in the unlocked
// list.
PageConstructHero::RowState PageConstructHero::RowStateOf(const std::string& code, const std::string& codeUse,
                                                          const std::vector<std::string>& unlocked) {
    if (code == codeUse) return RowState::inUse;
    return Unlocked(unlocked, code) ? RowState::unlocked : RowState::locked;
}

void PageConstructHero::ShowRowState(GameObject& row, RowState state, float cost) const {
    Label* status = RowPart<Label>(row, "Price");
    if (status == nullptr) return;
    switch (state) {
        case RowState::locked:
            // The price is rounded to a whole number, halves away from zero: 499.5 is shown as
            // "500". The cost matters in this case alone; the other two ignore it.
            SetText(status, std::to_string(static_cast<long long>(std::lround(cost))), AllLanguages::FontA());
            status->color = kPriceColor;
            break;
        case RowState::unlocked:
            SetText(status, AllLanguages::Text("heroUnlocked"), AllLanguages::FontA());
            status->color = kUnlockedColor;
            break;
        case RowState::inUse:
            SetText(status, AllLanguages::Text("heroSelected"), AllLanguages::FontA());
            status->color = kInUseColor;
            break;
    }
}

// A bought entry stops being locked and the entry in use moves: the rows say so at once.
void PageConstructHero::RefreshRows(bool board) {
    ForEachRow(board ? contentSkis : contentHero, [this, board](ChangeImageClick& click) {
        const RowState state = board ? RowStateOf(click.codeObject, Modules::codeSkisUse, Modules::listSkisUnlock)
                                     : RowStateOf(click.codeObject, Modules::codeHeroUse, Modules::listHeroUnlock);
        // A row does not store its cost, so a locked row keeps the price text that AddRow wrote.
        // The 0 passed here is never printed, because the locked case is excluded.
        if (state != RowState::locked) ShowRowState(click.gameObject(), state, 0);
        ShowPicture(click.gameObject(), board);
    });
}

// Gives rows that were built before the pictures arrived their image. Rows added later get theirs
// directly from AddRowHero or AddRowSkis.
void PageConstructHero::ShowPictures() {
    ForEachRow(contentHero, [this](ChangeImageClick& row) { ShowPicture(row.gameObject(), false); });
    ForEachRow(contentSkis, [this](ChangeImageClick& row) { ShowPicture(row.gameObject(), true); });
}

// Until its picture is drawn a row shows no picture, only its texts; a locked entry's picture is dimmed.
void PageConstructHero::ShowPicture(GameObject& row, bool board) const {
    auto* picture = RowPart<UiImage>(row, "Picture");
    const auto* click = row.GetComponent<ChangeImageClick>();
    if (picture == nullptr || click == nullptr) return;
    const std::string& code = click->codeObject;
    auto image = board ? pictures_.Board(code) : pictures_.Hero(code);
    const bool locked = !Unlocked(board ? Modules::listSkisUnlock : Modules::listHeroUnlock, code);
    // A missing picture makes the image fully transparent instead of leaving a blank box. The
    // colour has to be chosen before the next line, which moves image away.
    picture->color = image == nullptr ? Color{1, 1, 1, 0} : locked ? kLockedPicture : Color::white();
    if (image != nullptr && picture->texture() != image) picture->SetTexture(std::move(image));
}

// The callback walks whatever rows exist when it runs, so it does not matter how far the row build
// has got by then.
void PageConstructHero::RequestPictures() {
    pictures_.Request(Engine::Current().GetOrCreateSystem<Renderer>(), [this] { ShowPictures(); });
}

void PageConstructHero::ClearLists() {
    DestroyChildren(contentHero);
    DestroyChildren(contentSkis);
    // Clearing the flags stops a build in progress; otherwise FixedUpdate would go on adding rows
    // to the emptied lists.
    mesLoadListHero = mesLoadListSkis = false;
    pictures_.Release();
}

// The positions run parallel to the catalogue, one per entry index. With 4 positions, index 4 is
// out of range and the list stays where it is.
void PageConstructHero::ScrollTo(UiRect* content, const std::vector<float>& positions, int index) const {
    if (content == nullptr || index < 0 || static_cast<std::size_t>(index) >= positions.size()) return;
    content->anchoredPosition.x = positions[static_cast<std::size_t>(index)];
}

// Closes the front image of the other rows. The row with codeActive is left as it is and is not
// opened here.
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
