/*
 * Times loading the whole saved progress from an in-memory store. The store is filled once before
 * the timed loop: values go into the static fields of Modules, and the save functions then write
 * the store. Every timed pass reads those same entries again. The store and the fields are global,
 * so the order of set-up, loop and close matters.
 */
#include <benchmark/benchmark.h>

#include "core/Modules.h"
#include "data/SaveLoadData.h"
#include "data/SavedProgress.h"
#include "platform/device/DeviceIdentity.h"
#include "platform/store/Prefs.h"

namespace {

// A store holding every saved value, as after a long time of play.
void FillStore() {
    qv::Prefs::Use(qv::KeyValueStore::OpenInMemory());
    // The key is set before the first save and left alone afterwards, so saving and loading work
    // under the same one.
    qv::SaveLoadData::UseDeviceKey(qv::DeviceIdentity::Identifier());
    // The save functions take no arguments, so the fields have to be filled before they run.
    // Fields not set here are saved with whatever they hold at this point.
    qv::Modules::listHeroUnlock = {"001", "002", "003", "004", "005", "006", "007"};
    qv::Modules::listSkisUnlock = {"001", "002", "003", "004", "005", "006", "007", "008", "009", "010"};
    qv::Modules::listCodeTerrain = "A00;A03;A05;B01;B02;C04;C07;A01;A02;B05";
    qv::Modules::dataMissionsUse = "3;2;40;100;200;12";
    qv::Modules::dataChallengeUse = "QUORVEX;0;1;300;500";
    qv::Modules::namePlayOnline = "Runner42";
    qv::Modules::nameRoomOnline = "Room7";
    qv::Modules::fbName = "Runner";
    using P = qv::SavedProgress;
    // The savers share one signature, which lets a plain list of function pointers drive them. A
    // newly added saved value has to be listed here too, or the benchmark loads a store without
    // it.
    for (void (*save)() : {P::SaveScore,
                           P::SaveCoin,
                           P::SaveKey,
                           P::SaveSkis,
                           P::SaveHeadStart,
                           P::SaveScoreBooster,
                           P::SaveBodyHero,
                           P::SaveSkisHero,
                           P::SaveLevelRocket,
                           P::SaveLevelPower,
                           P::SaveLevelMagnet,
                           P::SaveLevelXPoint,
                           P::SaveLevelCable,
                           P::SaveLevelSkis,
                           P::SaveListHeroUnlock,
                           P::SaveListSkisUnlock,
                           P::SaveBonusFacebook,
                           P::SaveCheckLanguage,
                           P::SaveSettingValue,
                           P::SaveRateGame,
                           P::SaveCheckInviteFB,
                           P::SaveIndexTypeTerrain,
                           P::SaveIndexRunTerrain,
                           P::SavePointRunTerrain,
                           P::SavePointHeroTerrain,
                           P::SaveCodeRunTerrain,
                           P::SaveGameGuide,
                           P::SaveDataMissions,
                           P::SaveDataChallenge,
                           P::SaveDataMissionsOld,
                           P::SaveDataChallengeOld,
                           P::SaveNetworkNamePlay,
                           P::SaveNetworkNameRoom,
                           P::SaveBonusWinFirst}) {
        save();
    }
}

// Everything read back and checked against its scrambled twin, once per launch.
void BM_LoadDataSaveFullStore(benchmark::State& state) {
    FillStore();
    for (auto _ : state) {
        qv::SavedProgress::LoadDataSave();
        benchmark::DoNotOptimize(qv::Modules::totalCoin);
    }
    // The library may call this function several times while it settles on an iteration count;
    // each call fills a new store and closes it here.
    qv::Prefs::Close();
}
BENCHMARK(BM_LoadDataSaveFullStore)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
