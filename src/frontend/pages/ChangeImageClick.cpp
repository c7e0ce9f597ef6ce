#include "frontend/pages/ChangeImageClick.h"

#include "core/Modules.h"
#include "frontend/pages/PageConstructHero.h"
#include "platform/device/Log.h"
#include "platform/object/GameObject.h"
#include "platform/ui/UiImage.h"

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
    if (page == nullptr) {
        Log::Error("ChangeImageClick '" + gameObject().name + "' has no page");
        return;
    }
    if (nameFunction == "ButtonHeroClick")
        page->ButtonHeroClick(codeObject);
    else if (nameFunction == "ButtonSkisClick")
        page->ButtonSkisClick(codeObject);
    else
        Log::Error("ChangeImageClick '" + gameObject().name + "': the page has no operation '" + nameFunction + "'");
    OpenImageFront();
}

void ChangeImageClick::OpenImageFront() { Paint(spriteFrontButton, colorFontButton, "Default"); }

// The dimmed layer greys the row's picture while another row is chosen.
void ChangeImageClick::CloseImageFront() { Paint(spriteOriginButton, colorOriginButton, "ZQD-Night"); }

void ChangeImageClick::Paint(const std::string& sprite, Color color, std::string_view layer) {
    if (auto* image = gameObject().GetComponent<UiImage>()) {
        image->sprite = sprite;
        image->color = color;
    }
    if (!gameObject().children().empty()) Modules::SetLayer(*gameObject().children().front(), layer, true);
}

}  // namespace qv
