/*
 * Turns a press on a row into a call on the hero page and switches the row between a lit and a
 * resting look. ButtonClick picks the page method by name and then lights the row; both looks go
 * through Paint, which sets the button image and the layer of the first child, while Spinner finds
 * the model to turn or stop. Lighting one row does not rest the others here: CloseImageFront has
 * to be called on them.
 */
#include "frontend/pages/ChangeImageClick.h"

#include "core/Modules.h"
#include "frontend/pages/PageConstructHero.h"
#include "platform/device/Log.h"
#include "platform/object/GameObject.h"
#include "platform/ui/UiImage.h"
#include "track/RotateZModels.h"

namespace qv {

void ChangeImageClick::VisitFields(FieldVisitor& v) {
    v("codeObject", codeObject);
    v("nameFunction", nameFunction);
    v("page", page);
    v("spriteFrontButton", spriteFrontButton);
    v("colorFontButton", colorFontButton);
    v("spriteOriginButton", spriteOriginButton);
    v("colorOriginButton", colorOriginButton);
}

OperationTable ChangeImageClick::DeclareOperations() {
    return OperationTable::Of<ChangeImageClick>({
        {"ButtonClick", &ChangeImageClick::ButtonClick},
        {"OpenImageFront", &ChangeImageClick::OpenImageFront},
        {"CloseImageFront", &ChangeImageClick::CloseImageFront},
    });
}

void ChangeImageClick::ButtonClick() {
    // Without a page the press ends here and the row keeps its look.
    if (page == nullptr) {
        Log::Error("ChangeImageClick '" + gameObject().name + "' has no page");
        return;
    }
    // The name is matched by hand against two methods, so a further page operation needs its own
    // branch here.
    if (nameFunction == "ButtonHeroClick") page->ButtonHeroClick(codeObject);
    else if (nameFunction == "ButtonSkisClick") page->ButtonSkisClick(codeObject);
    else Log::Error("ChangeImageClick '" + gameObject().name + "': the page has no operation '" + nameFunction + "'");
    OpenImageFront();
}

void ChangeImageClick::OpenImageFront() {
    Paint(spriteFrontButton, colorFontButton, "Default");
    if (RotateZModels* spinner = Spinner()) spinner->StartRotate();
}

// The dimmed layer greys the row's picture while another row is chosen.
void ChangeImageClick::CloseImageFront() {
    Paint(spriteOriginButton, colorOriginButton, "ZQD-Night");
    if (RotateZModels* spinner = Spinner()) spinner->StopRotate();
}

// A row may show a turning model as its second child.
RotateZModels* ChangeImageClick::Spinner() const {
    // A row with one child has no index 1, and a second child may lack the component; both give
    // nullptr, which the callers test for.
    const auto& children = gameObject().children();
    return children.size() > 1 ? children[1]->GetComponent<RotateZModels>() : nullptr;
}

void ChangeImageClick::Paint(const std::string& sprite, Color color, std::string_view layer) {
    if (auto* image = gameObject().GetComponent<UiImage>()) {
        image->sprite = sprite;
        image->color = color;
    }
    // The row's own image and its first child are handled apart, so a row without an image still
    // gets its layer changed.
    if (!gameObject().children().empty()) Modules::SetLayer(*gameObject().children().front(), layer, true);
}

}  // namespace qv
