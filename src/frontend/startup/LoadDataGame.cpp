#include "frontend/startup/LoadDataGame.h"

#include "core/Modules.h"
#include "data/SavedProgress.h"
#include "platform/object/GameObject.h"
#include "platform/loop/Time.h"

namespace qv {

void LoadDataGame::VisitFields(FieldVisitor& v) { v("listResources", listResources); }

void LoadDataGame::Awake() {
    Time::timeScale = 1;
    SavedProgress::CountLaunch();
    SavedProgress::LoadDataSave();
    // The hub keeps it for the game scene (the rival list starts from it at every new run), so it must
    // outlive the loading scene.
    if (listResources != nullptr) GameObject::DontDestroyOnLoad(listResources);
    Modules::listResources = listResources;
}

}  // namespace qv
