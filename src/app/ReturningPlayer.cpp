#include "app/ReturningPlayer.h"

#include <string>
#include <utility>

#include "core/Modules.h"
#include "data/SaveLoadData.h"
#include "data/SavedProgress.h"
#include "platform/device/DeviceIdentity.h"

namespace qv {

// The save methods write what the hub holds, so the two values pass through it; the hub keeps everything else
// start-up put in it (the service's addresses among them), and the loading scene reads the store afresh.
void ReturningPlayer::Seed() {
    SaveLoadData::UseDeviceKey(DeviceIdentity::Identifier());
    const std::string guide = std::exchange(Modules::gameGuide, "NO");
    SavedProgress::SaveGameGuide();
    const int bonusFirst = std::exchange(Modules::bonusFirst, 1);
    SavedProgress::SaveBonusWinFirst();
    Modules::gameGuide = guide;
    Modules::bonusFirst = bonusFirst;
}

}  // namespace qv
