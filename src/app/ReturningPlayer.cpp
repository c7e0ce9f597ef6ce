#include "app/ReturningPlayer.h"

#include "core/Modules.h"
#include "data/SaveLoadData.h"
#include "data/SavedProgress.h"
#include "platform/device/DeviceIdentity.h"

namespace qv {

void ReturningPlayer::Seed() {
    SaveLoadData::UseDeviceKey(DeviceIdentity::Identifier());
    Modules::gameGuide = "NO";
    SavedProgress::SaveGameGuide();
    Modules::bonusFirst = 1;
    SavedProgress::SaveBonusWinFirst();
    // The loading scene reads the store afresh.
    Modules::RestoreAll();
}

}  // namespace qv
