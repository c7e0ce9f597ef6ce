/*
 * Turns the name of a saved value into the write that stores it: Save switches on the enumerator
 * and forwards to the matching static SavedProgress function. The object holds no state of its
 * own, so code that knows only the SavedValues interface can ask for a write without depending on
 * SavedProgress. Save does not call Prefs::Flush itself.
 */
#include "data/SavedProgressService.h"

#include "data/SavedProgress.h"

namespace qv {

void SavedProgressService::Save(SavedValue value) {
    // There is no default case, so an enumerator added to SavedValue without a case here falls
    // through the switch and writes nothing, with no error at run time.
    switch (value) {
        case SavedValue::key:
            return SavedProgress::SaveKey();
        case SavedValue::skis:
            return SavedProgress::SaveSkis();
        case SavedValue::coin:
            return SavedProgress::SaveCoin();
        case SavedValue::score:
            return SavedProgress::SaveScore();
        case SavedValue::listSkisUnlock:
            return SavedProgress::SaveListSkisUnlock();
        case SavedValue::bonusWinFirst:
            return SavedProgress::SaveBonusWinFirst();
        case SavedValue::indexTypeTerrain:
            return SavedProgress::SaveIndexTypeTerrain();
        case SavedValue::indexRunTerrain:
            return SavedProgress::SaveIndexRunTerrain();
        case SavedValue::pointRunTerrain:
            return SavedProgress::SavePointRunTerrain();
        case SavedValue::pointHeroTerrain:
            return SavedProgress::SavePointHeroTerrain();
        case SavedValue::codeRunTerrain:
            return SavedProgress::SaveCodeRunTerrain();
        case SavedValue::headStart:
            return SavedProgress::SaveHeadStart();
        case SavedValue::scoreBooster:
            return SavedProgress::SaveScoreBooster();
        case SavedValue::gameGuide:
            return SavedProgress::SaveGameGuide();
        case SavedValue::listHeroUnlock:
            return SavedProgress::SaveListHeroUnlock();
    }
}

}  // namespace qv
