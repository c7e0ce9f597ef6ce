/*
 * Passes a scene's flags, fonts and pictures to the language table and the hub in Awake, then
 * fills the waiting label in Start. The order matters, since FontB reads the font list that Awake
 * hands over.
 */
#include "frontend/startup/ListResourcesGame.h"

#include "core/HubHandOver.h"
#include "core/Modules.h"
#include "frontend/texts/AllLanguages.h"
#include "platform/ui/Label.h"

namespace qv {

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
    HandToHub(AllLanguages::listIconLang, listIconLang);
    // Fonts given here take precedence over the default chain names, which AllLanguages::Load adds
    // only while its title list is empty.
    HandToHub(AllLanguages::listFontLangA, listFontLangA);
    HandToHub(AllLanguages::listFontLangB, listFontLangB);
    HandToHub(Modules::listIconBonus, listIconBonus);
    HandToHub(Modules::listMissions, listMissions);
    HandToHub(Modules::listChallenge, listChallenge);
    HandToHub(Modules::iconHeadStart, iconHeadStart);
    HandToHub(Modules::iconScoreBooster, iconScoreBooster);
    HandToHub(Modules::iconAvatarNull, iconAvatarNull);
}

void ListResourcesGame::Start() {
    // The label is optional. Its text is looked up once, so a later change of language does not
    // reach it from here.
    if (textWaitAMoment != nullptr) {
        textWaitAMoment->font = AllLanguages::FontB();
        textWaitAMoment->text = AllLanguages::Text("menuWaitMoment");
    }
}

}  // namespace qv
