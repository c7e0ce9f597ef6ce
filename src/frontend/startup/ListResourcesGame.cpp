#include "frontend/startup/ListResourcesGame.h"

#include "core/Modules.h"
#include "frontend/texts/AllLanguages.h"
#include "platform/ui/Label.h"

namespace qv {

namespace {
template <class T>
void Hand(T& hubField, const T& scene) {
    if (!scene.empty()) hubField = scene;
}
}  // namespace

void ListResourcesGame::VisitFields(FieldVisitor& v) {
    v("listIconLang", listIconLang);
    v("listFontLangA", listFontLangA);
    v("listFontLangB", listFontLangB);
    v("listIconBonus", listIconBonus);
    v("listMissions", listMissions);
    v("listChallenge", listChallenge);
    v("iconHeadStart", iconHeadStart);
    v("iconScoreBooster", iconScoreBooster);
    v("iconAvatarNull", iconAvatarNull);
    v("textWaitAMoment", textWaitAMoment);
}

void ListResourcesGame::Awake() {
    Hand(AllLanguages::listIconLang, listIconLang);
    Hand(AllLanguages::listFontLangA, listFontLangA);
    Hand(AllLanguages::listFontLangB, listFontLangB);
    Hand(Modules::listIconBonus, listIconBonus);
    Hand(Modules::listMissions, listMissions);
    Hand(Modules::listChallenge, listChallenge);
    Hand(Modules::iconHeadStart, iconHeadStart);
    Hand(Modules::iconScoreBooster, iconScoreBooster);
    Hand(Modules::iconAvatarNull, iconAvatarNull);
}

void ListResourcesGame::Start() {
    if (textWaitAMoment != nullptr) {
        textWaitAMoment->font = AllLanguages::FontB();
        textWaitAMoment->text = AllLanguages::Text("menuWaitMoment");
    }
}

}  // namespace qv
