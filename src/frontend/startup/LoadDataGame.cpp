#include "frontend/startup/LoadDataGame.h"

#include "core/Modules.h"
#include "data/SavedProgress.h"
#include "frontend/dialogs/LinkSettings.h"
#include "platform/loop/Time.h"
#include "platform/object/GameObject.h"

namespace qv {

void LoadDataGame::VisitFields(FieldVisitor& v) { v("listResources", listResources); }

void LoadDataGame::Awake() {
    Time::timeScale = 1;
    SavedProgress::CountLaunch();
    SavedProgress::LoadDataSave();
    Modules::linkChange = LinkSettings::Get().storeUrl;
    Modules::linkIconGame = LinkSettings::Get().iconUrl;
    // The hub keeps the resources for the rest of the program, so they outlive the loading scene.
    if (listResources != nullptr) GameObject::DontDestroyOnLoad(listResources);
    Modules::listResources = listResources;
}

}  // namespace qv
