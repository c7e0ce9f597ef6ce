#include "frontend/startup/ListResourcesGame.h"

#include "core/Modules.h"
#include "frontend/texts/AllLanguages.h"
#include "platform/ui/Label.h"

namespace qv {

void ListResourcesGame::VisitFields(FieldVisitor& v) {
    v("listIconLang", listIconLang);
    v("listFontLangA", listFontLangA);
    v("listFontLangB", listFontLangB);
    v("iconAvatarNull", iconAvatarNull);
    v("textWaitAMoment", textWaitAMoment);
}

void ListResourcesGame::Start() {
    AllLanguages::listIconLang = listIconLang;
    AllLanguages::listFontLangA = listFontLangA;
    AllLanguages::listFontLangB = listFontLangB;
    Modules::iconAvatarNull = iconAvatarNull;
    if (textWaitAMoment != nullptr) {
        textWaitAMoment->font = AllLanguages::FontB();
        textWaitAMoment->text = AllLanguages::Text("menuWaitMoment");
    }
}

}  // namespace qv
