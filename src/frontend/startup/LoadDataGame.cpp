#include "frontend/startup/LoadDataGame.h"

#include "core/Modules.h"
#include "data/SavedProgress.h"
#include "platform/loop/Time.h"

namespace qv {

void LoadDataGame::VisitFields(FieldVisitor& v) { v("listResources", listResources); }

void LoadDataGame::Awake() {
    Time::timeScale = 1;
    SavedProgress::CountLaunch();
    SavedProgress::LoadDataSave();
    Modules::listResources = listResources;
}

}  // namespace qv
