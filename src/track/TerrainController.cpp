/*
 * Slides a short queue of pooled chunks past z = 0, dropping chunks from its front and laying new
 * ones at its back. LateUpdate drives this through MoveShown, RecycleOne and AddNewTerrain; the
 * sign of runFront selects forward travel or the backward travel that opens a bonus scene.
 * ResetTerrain, SetNewScene and SetBonusScene each replace the queue, and lay nothing unless
 * DataReady accepts the pool. Start must run before them, because it takes the pool and stores the
 * original show counts. The frame loop also adds distance score and advances the score to beat,
 * while named timers raise the speed.
 */
#include "track/TerrainController.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "core/GameServices.h"
#include "core/Modules.h"
#include "platform/device/Log.h"
#include "platform/image/ImageCodec.h"
#include "platform/loop/Engine.h"
#include "platform/loop/Random.h"
#include "platform/loop/Time.h"
#include "platform/math/Mathf.h"
#include "platform/net/WebRequests.h"
#include "platform/object/GameObject.h"
#include "platform/object/Instantiate.h"
#include "platform/object/Scene.h"
#include "track/CreatePoolTerrains.h"
#include "track/TerrainCodeList.h"
#include "track/TerrainHud.h"
#include "track/TerrainInformation.h"

namespace qv {

namespace {
constexpr float kBonusSpeedStep = 0.75f;
constexpr float kBonusSpeedTop = 10.0f;
constexpr float kBonusSpeedInterval = 0.25f;
constexpr float kThrottleSeconds = 0.2f;
constexpr float kMarkerSeconds = 1.0f;
constexpr float kDownloadPollSeconds = 0.1f;
// Sums of 0.25-unit steps land a hair off the exact distance; the knock-back ends one step past it.
constexpr float kKnockBackTolerance = 1e-4f;

bool InGuide() { return Modules::gameGuide == "YES"; }

// A chunk's position is the local z of its middle, which is why the layout and recycling code work
// with half lengths on either side of it.
float ChunkZ(const TerrainInformation& chunk) { return chunk.transform().localPosition().z; }

void SetChunkZ(TerrainInformation& chunk, float z) { chunk.transform().SetLocalPosition({0, 0, z}); }

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}
}  // namespace

TerrainController::TerrainController() = default;
TerrainController::~TerrainController() = default;

void TerrainController::VisitFields(FieldVisitor& v) {
    v("indexScenesNow", indexScenesNow);
    v("listIndexScenesNormal", listIndexScenesNormal);
    v("listIndexScenesBonus", listIndexScenesBonus);
    v("maxShowTerrainFront", maxShowTerrainFront, FieldRange::AtLeast(1));
    v("maxShowTerrainBack", maxShowTerrainBack, FieldRange::AtLeast(1));
    v("originMaxShowFront", originMaxShowFront);
    v("originMaxShowBack", originMaxShowBack);
    v("runFront", runFront);
    v("listShowTerrain", listShowTerrain);
    v("runCodeTerrain", runCodeTerrain);
    v("pointCodeTerrain", pointCodeTerrain);
    v("listCodeTerrain", listCodeTerrain);
    v("numEditSpeed", numEditSpeed);
    v("pointBySpeed", pointBySpeed);
    v("timeChangeSpeed", timeChangeSpeed, FieldRange::Positive());
    v("stepSpeedMove", stepSpeedMove);
    v("destanShowMore", destanShowMore);
    v("effectAvatar", effectAvatar);
    v("containEffectAvatar", containEffectAvatar);
    v("poolTerrains", poolTerrains);
    v("oldSpeedGame", oldSpeedGame);
    v("oldIndexScenesNow", oldIndexScenesNow);
    v("pointFirst", pointFirst);
    v("distanEffect", distanEffect, FieldRange::AtLeast(0));
    v("speedEffect", speedEffect, FieldRange::Positive());
    v("oldTimeEffect", oldTimeEffect);
    v("oldTimeLoad", oldTimeLoad);
}

OperationTable TerrainController::DeclareOperations() {
    return OperationTable::Of<TerrainController>({
        {"ResetTerrain", &TerrainController::ResetTerrain},
        {"SetBonusScene", &TerrainController::SetBonusScene},
        {"GetListCodeTerrainNow", &TerrainController::GetListCodeTerrainNow},
        {"UpdateSpeedMap", &TerrainController::UpdateSpeedMap},
        {"UpdateSpeedBack", &TerrainController::UpdateSpeedBack},
    });
}

// A root named MainCamera without the component does not end the search, so a later root of the
// same name can still supply it. Returns nullptr when there is no engine or no match.
TerrainController* TerrainController::OnMainCamera() {
    Engine* engine = Engine::TryCurrent();
    if (engine == nullptr) return nullptr;
    for (const auto& root : engine->activeScene().roots()) {
        if (root->name != "MainCamera") continue;
        if (auto* controller = root->GetComponent<TerrainController>()) return controller;
    }
    return nullptr;
}

void TerrainController::Start() {
    if (Modules::poolTerrains != nullptr) poolTerrains = Modules::poolTerrains->GetComponent<CreatePoolTerrains>();
    // The bonus scene enlarges both show counts, so RestoreShowCounts needs these copies.
    // CheckData derives its minimum code counts from them as well.
    originMaxShowFront = maxShowTerrainFront;
    originMaxShowBack = maxShowTerrainBack;
}

// ---- data requirements

bool TerrainController::CheckData(std::vector<std::string>& errors) const {
    // The caller's list may already hold errors, so the result depends on whether this call added
    // any.
    const std::size_t before = errors.size();
    if (poolTerrains == nullptr) {
        errors.push_back("no chunk pool");
        return false;
    }
    poolTerrains->CheckData(errors);
    const auto& scenes = poolTerrains->listSceneTerrain;
    // A scene outside the pool is reported and skipped before its codes are counted, so one call
    // can collect every bad scene without indexing past the end.
    const auto checkScenes = [&](const std::vector<int>& list, const char* kind, int minimumCodes) {
        for (const int scene : list) {
            if (scene < 0 || scene >= static_cast<int>(scenes.size())) {
                errors.push_back(std::string(kind) + " scene " + std::to_string(scene) + " is not in the pool");
                continue;
            }
            const int codes = static_cast<int>(scenes[scene].listTerrain.size());
            if (codes < minimumCodes) {
                errors.push_back(std::string(kind) + " scene " + std::to_string(scene) + " has " +
                                 std::to_string(codes) + " codes, needs at least " + std::to_string(minimumCodes));
            }
        }
    };
    // A normal scene needs one code more than the chunks shown at once. With 5 shown, 5 codes are
    // reported as too few and 6 pass.
    checkScenes(listIndexScenesNormal, "normal", originMaxShowFront + 1);
    // SetBonusScene shows originMaxShowBack + 1 chunks and counts down from the last index, so
    // with fewer codes the index would drop below zero during the first layout.
    checkScenes(listIndexScenesBonus, "bonus", originMaxShowBack + 1);
    // DrawOtherNormalScene repeats until it draws a different scene and would never return if all
    // entries were equal. On an empty list the lambda is not called, so front() is not reached.
    const bool twoNormal = std::any_of(listIndexScenesNormal.begin(), listIndexScenesNormal.end(),
                                       [&](int scene) { return scene != listIndexScenesNormal.front(); });
    if (!twoNormal) errors.push_back("listIndexScenesNormal needs at least two different scenes");
    if (listIndexScenesBonus.empty()) errors.push_back("listIndexScenesBonus needs at least one scene");
    return errors.size() == before;
}

// Checked once, on the first layout after the pool is built; a broken track stays empty.
bool TerrainController::DataReady() {
    if (dataChecked_) return dataValid_;
    // An unfinished pool returns before dataChecked_ is set, so a later layout tries again. A
    // missing pool goes on to CheckData, and that failure is remembered.
    if (poolTerrains != nullptr && !poolTerrains->IsComplete()) {
        Log::Error("track: the chunk pool is not built yet");
        return false;
    }
    std::vector<std::string> errors;
    dataValid_ = CheckData(errors);
    dataChecked_ = true;
    for (const std::string& error : errors) Log::Error("track: " + error);
    return dataValid_;
}

// Returns the pool's own list, not a copy, or nullptr when there is no pool or the scene index is
// out of range. Entries inside the list can also be null.
const std::vector<TerrainInformation*>* TerrainController::SceneChunks(int scene) const {
    if (poolTerrains == nullptr || scene < 0 || scene >= static_cast<int>(poolTerrains->listUseTerrain.size())) {
        return nullptr;
    }
    return &poolTerrains->listUseTerrain[scene].listTerrain;
}

// ---- layout

void TerrainController::RestoreShowCounts() {
    maxShowTerrainFront = originMaxShowFront;
    maxShowTerrainBack = originMaxShowBack;
}

// Chunks belong to the pool, so they are only deactivated here. FindHiddenVariant relies on that
// inactive state to see which ones are free.
void TerrainController::HideShownTerrain() {
    for (TerrainInformation* chunk : listShowTerrain) chunk->gameObject().SetActive(false);
    listShowTerrain.clear();
}

void TerrainController::ResetTerrain() {
    // Both timers are cancelled first so that a restart does not leave an old chain running beside
    // the one started at the end.
    CancelInvoke("UpdateSpeedBack");
    CancelInvoke("UpdateSpeedMap");
    // Forgets any scene saved by SetBonusScene; otherwise the next SetNewScene would return to it
    // instead of using its argument.
    oldIndexScenesNow = -1;
    SetActiveIfSet(Modules::panelFakeCity, true);
    RestoreShowCounts();
    if (!DataReady()) return;
    indexScenesNow = Modules::indexTypeTerrain;
    runCodeTerrain = Modules::indexRunTerrain;
    pointCodeTerrain = Modules::pointRunTerrain;
    runFront = 1;
    // These codes let ChooseVariant lay the recorded variants again; once they are used up, the
    // choice is random.
    listCodeTerrain = Modules::listCodeTerrain;
    // The snapshot comes from saved data: one that names no normal scene starts the first one afresh.
    if (!Contains(listIndexScenesNormal, indexScenesNow) || runCodeTerrain < 0) {
        Log::Error("track: snapshot scene " + std::to_string(indexScenesNow) + " index " +
                   std::to_string(runCodeTerrain) + " is not a normal scene position; starting afresh");
        indexScenesNow = listIndexScenesNormal.front();
        runCodeTerrain = 0;
        pointCodeTerrain = 0;
        listCodeTerrain.clear();
    }
    HideShownTerrain();
    // Only the first chunk is restarted with handleSafe false; the others get true.
    for (int k = 0; k < maxShowTerrainFront; ++k) AddNewTerrain(k != 0);
    Invoke("UpdateSpeedMap", timeChangeSpeed);
}

// Needs at least two different normal scenes, which CheckData enforces. If current is a bonus
// scene that is not in the normal list, the first draw is accepted.
int TerrainController::DrawOtherNormalScene(int current) const {
    int drawn = current;
    while (drawn == current) {
        drawn = listIndexScenesNormal[Random::Range(0, static_cast<int>(listIndexScenesNormal.size()))];
    }
    return drawn;
}

// A scene saved by SetBonusScene takes precedence over the argument and is used once. A negative
// argument, or an index past the pool, leads to a random normal scene other than the previous one.
void TerrainController::SetNewScene(int indexScene) {
    SetActiveIfSet(Modules::panelFakeCity, true);
    RestoreShowCounts();
    runFront = 1;
    HideShownTerrain();
    if (!DataReady()) return;
    const int previous = indexScenesNow;
    if (oldIndexScenesNow == -1) {
        indexScenesNow = indexScene;
    } else {
        indexScenesNow = oldIndexScenesNow;
        oldIndexScenesNow = -1;
    }
    if (indexScenesNow >= static_cast<int>(poolTerrains->listUseTerrain.size())) {
        Log::Error("track: scene " + std::to_string(indexScenesNow) + " is not in the pool");
        indexScenesNow = -1;
    }
    if (indexScenesNow < 0) indexScenesNow = DrawOtherNormalScene(previous);
    pointCodeTerrain = 0;
    listCodeTerrain.clear();
    for (int k = 0; k < maxShowTerrainFront; ++k) AddNewTerrain(true);
}

// Starts a bonus scene travelling backwards: the last chunk is laid at z = 0 and lower indices
// follow behind it. Speed stays at zero until UpdateSpeedBack first fires after timeShowChest. The
// old speed and scene are kept for TurnBonusSceneAround and SetNewScene.
void TerrainController::SetBonusScene() {
    if (!DataReady()) return;
    SetActiveIfSet(Modules::panelFakeCity, false);
    maxShowTerrainFront = originMaxShowFront + 1;
    maxShowTerrainBack = originMaxShowBack + 1;
    oldSpeedGame = Modules::speedGame;
    Modules::speedGame = 0;
    runFront = -1;
    HideShownTerrain();
    oldIndexScenesNow = indexScenesNow;
    indexScenesNow = listIndexScenesBonus[Random::Range(0, static_cast<int>(listIndexScenesBonus.size()))];
    // With 6 codes the layout starts at index 5 and counts down.
    runCodeTerrain = static_cast<int>(SceneChunks(indexScenesNow)->size()) - 1;
    pointCodeTerrain = 0;
    listCodeTerrain.clear();
    for (int k = 0; k < maxShowTerrainBack; ++k) AddNewTerrain(true);
    Invoke("UpdateSpeedBack", Modules::timeShowChest);
}

// Called when the backward run has used index 0. If chunks 1 and 0 remain, reversing makes the
// queue 0, 1, and its size, 2, is the next index to lay. The queue's front is then again the chunk
// farthest behind, as forward recycling expects.
void TerrainController::TurnBonusSceneAround(bool handleSafe) {
    runCodeTerrain = static_cast<int>(listShowTerrain.size());
    std::reverse(listShowTerrain.begin(), listShowTerrain.end());
    // The backward acceleration has to end before the saved speed is restored, or its next tick
    // would add to that speed.
    CancelInvoke("UpdateSpeedBack");
    Modules::speedGame = oldSpeedGame;
    Modules::startBonusRoad = true;
    runFront = 1;
    // This call cannot turn around again, because the index is now a queue size and so not
    // negative.
    AddNewTerrain(handleSafe);
    Services().hudBanner->ShowMessageBonusRoad(2);
}

TerrainInformation* TerrainController::FindHiddenVariant(const std::string& code, int index) const {
    const auto& chunks = *SceneChunks(indexScenesNow);
    const auto matches = [&](int j) {
        const TerrainInformation* chunk = chunks[j];
        return chunk != nullptr && chunk->codeTerrain == code && !chunk->gameObject().activeSelf();
    };
    // Skips the base chunk and the indices due right after it, since using one of those as a
    // variant would take it from its own place. For index 3 with 5 shown, it searches 0 to 2 and
    // then from 8 on.
    for (int j = 0; j < index; ++j) {
        if (matches(j)) return chunks[j];
    }
    for (int j = index + maxShowTerrainFront; j < static_cast<int>(chunks.size()); ++j) {
        if (matches(j)) return chunks[j];
    }
    return nullptr;
}

// Picks a variant of the base by replaying a recorded code or by chance; percentRan 30 gives one
// in 30 of 100 rolls. The base is used when the roll fails, the recorded code is not among its
// variants, or no hidden clone has the chosen code.
TerrainInformation* TerrainController::ChooseVariant(int index, TerrainInformation& base) {
    const std::vector<std::string>& variants = base.listTerrainRan;
    int chosen = -1;
    if (listCodeTerrain.empty()) {
        const int roll = Random::Range(0, 100);
        if (roll < base.percentRan && !variants.empty()) chosen = Random::Range(0, static_cast<int>(variants.size()));
    } else {
        const std::string_view replayed = TerrainCodeList::First(listCodeTerrain);
        const auto found = std::find(variants.begin(), variants.end(), replayed);
        if (found != variants.end()) chosen = static_cast<int>(found - variants.begin());
        // The code is dropped only after the lookup, because replayed is a view into this string.
        // It is dropped even when no variant matched, which keeps the list in step with one code
        // per chunk.
        TerrainCodeList::DropFirst(listCodeTerrain);
    }
    if (chosen < 0) return &base;
    TerrainInformation* variant = FindHiddenVariant(variants[chosen], index);
    return variant != nullptr ? variant : &base;
}

void TerrainController::AddNewTerrain(bool handleSafe) {
    const auto* chunks = SceneChunks(indexScenesNow);
    if (chunks == nullptr) {
        Log::Error("track: scene " + std::to_string(indexScenesNow) + " is not in the pool");
        return;
    }
    const int codeCount = static_cast<int>(chunks->size());
    // A negative index means the backward run has laid its last chunk.
    if (runCodeTerrain < codeCount && runCodeTerrain < 0) {
        TurnBonusSceneAround(handleSafe);
        return;
    }
    if (runCodeTerrain >= codeCount) {
        // While useBonus is set, a finished scene does not wrap. Nothing is appended, so recycling
        // lets the queue shrink until it is empty.
        if (Modules::useBonus) return;
        runCodeTerrain = 0;
    }
    // The guide repeats the first maxShowTerrainFront chunks: with 5 shown, index 5 becomes 0.
    if (InGuide() && runCodeTerrain >= maxShowTerrainFront) runCodeTerrain = 0;
    const int index = runCodeTerrain;
    TerrainInformation* chunk = (*chunks)[index];
    if (chunk == nullptr) {
        Log::Error("track: scene " + std::to_string(indexScenesNow) + " has no chunk at " + std::to_string(index));
        return;
    }
    // Variants are used only when travelling forward; the backward run lays its base chunks.
    if (runFront > 0) chunk = ChooseVariant(index, *chunk);
    float z = pointCodeTerrain;
    if (!listShowTerrain.empty()) {
        const TerrainInformation& last = *listShowTerrain.back();
        // Neighbours meet edge to edge. If the last chunk is at 0 with length 40 and the new one
        // is 60 long, the new one goes to 50, or to -50 when travelling backwards.
        z = ChunkZ(last) + runFront * 0.5f * last.lengthTerrain + runFront * 0.5f * chunk->lengthTerrain;
    }
    // The chunk is placed and activated before Restart, so Restart runs on an active chunk at its
    // final position.
    SetChunkZ(*chunk, z);
    chunk->gameObject().SetActive(true);
    chunk->Restart(handleSafe);
    listShowTerrain.push_back(chunk);
    runCodeTerrain += runFront >= 1 ? 1 : -1;
}

// ---- every frame

void TerrainController::LateUpdate() {
    const StatusGame status = Modules::statusGame;
    if (status == StatusGame::over && !Modules::runGameOverEffect) RunKnockBack();
    if (status != StatusGame::play && status != StatusGame::bonusEffect) return;
    const GameObject* backdrop = Modules::panelBGEffectBonus;
    // While the bonus backdrop is showing, the track waits until runAffterDownBonus is set.
    if (backdrop != nullptr && backdrop->activeSelf() && !Modules::runAffterDownBonus) return;
    if (listShowTerrain.empty()) return;
    const float distance = numEditSpeed * Modules::speedGame * Modules::speedAddMoreUse * Time::deltaTime;
    // Forward travel moves the chunks towards negative z and backward travel towards positive z.
    MoveShown(-runFront * distance);
    RecycleOne();
    // Distance covered in the guide or while travelling backwards earns no score.
    if (InGuide() || runFront < 0) return;
    AddDistanceScore(distance);
    if (Modules::panelHighScoreNow != nullptr && Modules::panelHighScoreNow->activeSelf()) UpdateScoreToBeat();
}

void TerrainController::MoveShown(float deltaZ) {
    for (TerrainInformation* chunk : listShowTerrain) SetChunkZ(*chunk, ChunkZ(*chunk) + deltaZ);
}

void TerrainController::RunKnockBack() {
    if (listShowTerrain.empty()) return;
    // The starting position is recorded once per knock-back, guarded by getPointFirst. From -10
    // with a distance of 2 and steps of 0.25, the chunk reaches -8 after 8 steps and the ninth
    // ends the effect.
    if (!Modules::getPointFirst) {
        Modules::getPointFirst = true;
        pointFirst = ChunkZ(*listShowTerrain.front());
    }
    MoveShown(speedEffect);
    if (ChunkZ(*listShowTerrain.front()) > pointFirst + distanEffect + kKnockBackTolerance) {
        Modules::runGameOverEffect = true;
    }
}

// Drops at most one chunk per call. Going forward, the oldest must have its far edge
// destanShowMore behind zero: at length 40 and margin 5, its middle is at -25 or less. Going
// backwards, the newest chunk's middle is tested instead, so another is laid before the road runs
// out.
void TerrainController::RecycleOne() {
    bool passed = false;
    if (runFront >= 1) {
        const TerrainInformation& oldest = *listShowTerrain.front();
        passed = ChunkZ(oldest) <= -0.5f * oldest.lengthTerrain - destanShowMore;
    } else {
        passed = ChunkZ(*listShowTerrain.back()) >= -destanShowMore;
    }
    if (!passed) return;
    listShowTerrain.front()->gameObject().SetActive(false);
    listShowTerrain.erase(listShowTerrain.begin());
    AddNewTerrain(true);
}

void TerrainController::AddDistanceScore(float distance) {
    // The total keeps its fraction and only the text is rounded, so short frames still add up. A
    // distance of 0.5 with pointBySpeed 2 and multiplier 3 adds 3 points.
    Modules::scorePlayer += distance * pointBySpeed * static_cast<float>(Modules::xPointPlayer);
    TerrainHud::SetScoreText(Modules::textScorePlay, Mathf::RoundToInt(Modules::scorePlayer));
}

// ---- score to beat

void TerrainController::UpdateScoreToBeat() {
    if (Modules::scorePlayer < Modules::totalScoreNow) {
        TerrainHud::SetNumberText(Modules::textHighScore,
                                  Mathf::RoundToInt(Modules::totalScoreNow - Modules::scorePlayer));
        return;
    }
    PassScoreToBeat();
}

// The three lists run in parallel and their last entry is the score just beaten. With three
// entries, index 2 has been passed and index 1 goes on the panel. Hiding the panel after the last
// one also stops LateUpdate from calling here.
void TerrainController::PassScoreToBeat() {
    GameObject& panel = *Modules::panelHighScoreNow;
    auto& avatars = Modules::fbAvatarEnemy;
    auto& names = Modules::fbNameEnemy;
    auto& scores = Modules::fbHighScore;
    const std::size_t left = std::min({avatars.size(), names.size(), scores.size()});
    if (left == 0) {
        CreateEffectAvatar(TerrainHud::PanelAvatar(panel, avatarTexture_), TerrainHud::LocalizedText("playHighScore"));
        panel.SetActive(false);
        return;
    }
    // The marker reads the beaten player's picture and name from the panel, so it must be made
    // before the panel is overwritten.
    CreateEffectAvatar(TerrainHud::PanelAvatar(panel, avatarTexture_), TerrainHud::PanelName(panel));
    if (left == 1) {
        panel.SetActive(false);
    } else {
        const std::size_t next = left - 2;
        avatarTexture_ = nullptr;
        TerrainHud::SetPanelAvatar(panel, {Modules::iconAvatarNull, nullptr});
        StartCoroutine(LoadImage(avatars[next]));
        std::string upper = names[next];
        // The lambda takes unsigned char because std::toupper is undefined for negative values,
        // which a plain char can hold in non-ASCII names.
        std::transform(upper.begin(), upper.end(), upper.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        TerrainHud::SetPanelName(panel, upper);
        Modules::totalScoreNow = scores[next];
    }
    avatars.pop_back();
    names.pop_back();
    scores.pop_back();
}

void TerrainController::CreateEffectAvatar(const AvatarPicture& newSprite, const std::string& newName) {
    if (effectAvatar == nullptr || containEffectAvatar == nullptr) return;
    // A marker requested less than 0.2 s after the previous one is skipped. The test for a
    // positive time lets the first one through.
    if (Time::time - oldTimeEffect < kThrottleSeconds && oldTimeEffect > 0) return;
    oldTimeEffect = Time::time;
    GameObject& marker = Instantiate(*effectAvatar, &containEffectAvatar->transform());
    marker.SetActive(true);
    TerrainHud::SetPanelName(marker, newName);
    TerrainHud::SetPanelAvatar(marker, newSprite);
    // The marker is passed as a parameter rather than captured: parameters live in the coroutine's
    // frame, while the lambda object is gone before the wait ends.
    StartCoroutine([](GameObject* shown) -> Routine {
        co_await WaitForSeconds(kMarkerSeconds);
        GameObject::Destroy(shown);
    }(&marker));
}

// The address is taken by value so that it outlives the caller's list entry across the waits.
// Every early exit, including a failed download or decode, leaves the panel's placeholder in
// place.
Routine TerrainController::LoadImage(std::string url) {
    // "Null" is the service's word for a player without a picture: the placeholder stays and nothing is fetched.
    if (url == "Null") co_return;
    if (Time::time - oldTimeLoad < kThrottleSeconds && oldTimeLoad > 0) co_return;
    oldTimeLoad = Time::time;
    if (downloads_ == nullptr) downloads_ = std::make_unique<WebRequests>();
    const std::shared_ptr<WebRequest> download = downloads_->Get(url);
    downloads_->Poll();
    while (!download->IsDone()) {
        co_await WaitForSeconds(kDownloadPollSeconds);
        downloads_->Poll();
    }
    if (!download->Error().empty()) co_return;
    DecodedImage decoded = download->DecodeImage();
    if (decoded.Ok() && decoded.image.width > 0)
        ShowAvatarOnPanel(std::make_shared<const Image>(std::move(decoded.image)));
}

// The picture covers the whole texture; the panel keeps its placeholder when there is no panel to show it on.
void TerrainController::ShowAvatarOnPanel(std::shared_ptr<const Image> texture) {
    if (Modules::panelHighScoreNow == nullptr) return;
    // Kept so that PassScoreToBeat can later give the same picture to the marker.
    avatarTexture_ = texture;
    GameObject& panel = *Modules::panelHighScoreNow;
    TerrainHud::SetPanelAvatar(panel, TerrainHud::PanelAvatar(panel, std::move(texture)));
}

// ---- snapshot and speed

void TerrainController::GetListCodeTerrainNow() {
    // Records codes from the queue's front to its back, the order in which ChooseVariant consumes
    // them on a forward layout.
    listCodeTerrain.clear();
    for (const TerrainInformation* chunk : listShowTerrain)
        TerrainCodeList::Append(listCodeTerrain, chunk->codeTerrain);
}

// Describes where the run could resume: the scene, the index of the oldest shown chunk, that
// chunk's z and the ground near the hero. It also rewrites listCodeTerrain to match, leaving it
// empty when the start moves to an earlier chunk. Outside a normal scene it returns a default
// point and leaves the list alone.
TerrainPoint TerrainController::GetPointRunTerrain() {
    const auto* chunks = SceneChunks(indexScenesNow);
    if (!Contains(listIndexScenesNormal, indexScenesNow) || chunks == nullptr) return {};
    TerrainPoint point;
    point.x = static_cast<float>(indexScenesNow);
    if (Modules::mainCharacter != nullptr) point.w = Services().hero->GroundNear(*Modules::mainCharacter);
    point.y = static_cast<float>(runCodeTerrain - maxShowTerrainFront);
    listCodeTerrain.clear();
    // The oldest shown chunk may precede the wrap. With next index 2, 5 shown and 12 chunks, -3
    // becomes 9; in the guide, which wraps at 5, it becomes 2.
    if (point.y < 0) point.y += static_cast<float>(InGuide() ? maxShowTerrainFront : static_cast<int>(chunks->size()));
    if (listShowTerrain.size() >= 2) {
        const TerrainInformation& oldest = *listShowTerrain[0];
        const TerrainInformation& next = *listShowTerrain[1];
        const int restart = Mathf::RoundToInt(point.y);
        // True once the near edge of the second chunk is at least destanShowMore ahead of zero.
        const bool nextFarEnough = ChunkZ(next) >= 0.5f * next.lengthTerrain + destanShowMore;
        if (oldest.supportMenu && !next.supportMenu && !nextFarEnough) {
            GetListCodeTerrainNow();
            return {point.x, static_cast<float>(restart), 0, 0};
        }
        if (!oldest.supportMenu) {
            int found = -1;
            // Looks back from the oldest chunk for the nearest earlier one with supportMenu,
            // without wrapping past index 0. The result stays -1 if there is none.
            for (int j = std::min(restart, static_cast<int>(chunks->size())) - 1; j >= 0 && found < 0; --j) {
                if ((*chunks)[j] != nullptr && (*chunks)[j]->supportMenu) found = j;
            }
            return {point.x, static_cast<float>(found), 0, 0};
        }
    }
    if (!listShowTerrain.empty()) {
        point.z = ChunkZ(*listShowTerrain.front());
        GetListCodeTerrainNow();
    }
    return point;
}

// Keeps rescheduling while the game is not in play, so acceleration resumes afterwards. Speed may
// pass the maximum by part of a step: with a maximum of 20 and a step of 0.5, 19.9 becomes 20.4,
// and the next tick in play sets 20 and ends the chain.
void TerrainController::UpdateSpeedMap() {
    if (Modules::statusGame == StatusGame::play) {
        if (Modules::speedGame > Modules::maxSpeedGame) {
            Modules::speedGame = Modules::maxSpeedGame;
            return;
        }
        Modules::speedGame += stepSpeedMove;
    }
    Invoke("UpdateSpeedMap", timeChangeSpeed);
}

// Starting from 0, speed grows by 0.75 every 0.25 s and stops at 10.5 on the fourteenth call,
// unless TurnBonusSceneAround or ResetTerrain cancels it earlier.
void TerrainController::UpdateSpeedBack() {
    Modules::speedGame += kBonusSpeedStep;
    if (Modules::speedGame < kBonusSpeedTop) Invoke("UpdateSpeedBack", kBonusSpeedInterval);
}

}  // namespace qv
