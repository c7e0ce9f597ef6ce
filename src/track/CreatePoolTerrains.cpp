/*
 * Builds the chunk pool in two stages that both advance from FixedUpdate: prefabs are read into
 * listTypeTerrain, then, once CallStart has set mesStart, they are cloned scene by scene. indexI
 * and indexJ point at the next code to clone, listTerrainNow gathers the current scene's clones,
 * and listUseTerrain receives each finished scene. Cloning waits until the last template has been
 * read, whichever of reading and CallStart comes first. GetPercent and IsComplete measure runTime
 * against totalObject.
 */
#include "track/CreatePoolTerrains.h"

#include <set>

#include "platform/device/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Instantiate.h"
#include "platform/object/SceneData.h"
#include "track/MoveToMagnet.h"
#include "track/TerrainInformation.h"

namespace qv {

void CreatePoolTerrains::VisitFields(FieldVisitor& v) {
    v("listTypeTerrain", listTypeTerrain);
    v("listTemplatePrefabs", listTemplatePrefabs);
    v("indexTemplate", indexTemplate);
    v("listSceneTerrain", listSceneTerrain);
    v("listUseTerrain", listUseTerrain);
    v("totalObject", totalObject);
    v("runTime", runTime);
    v("mesStart", mesStart);
    v("indexI", indexI);
    v("indexJ", indexJ);
    v("listTerrainNow", listTerrainNow);
}

void CreatePoolTerrains::Awake() {
    GameObject::DontDestroyOnLoad(&gameObject());
    MoveToMagnet::ReservePulls(gameObject());
}

// The first match wins, which is why CheckData reports a code shared by two templates.
GameObject* CreatePoolTerrains::FindTemplate(const std::string& code) const {
    for (GameObject* candidate : listTypeTerrain) {
        if (candidate == nullptr) continue;
        const auto* information = candidate->GetComponent<TerrainInformation>();
        if (information != nullptr && information->codeTerrain == code) return candidate;
    }
    return nullptr;
}

bool CreatePoolTerrains::CheckData(std::vector<std::string>& errors) const {
    // The caller's list may already hold messages, so success is judged by whether this call added
    // any.
    const std::size_t before = errors.size();
    std::set<std::string> templateCodes;
    for (std::size_t t = 0; t < listTypeTerrain.size(); ++t) {
        const GameObject* candidate = listTypeTerrain[t];
        const auto* information = candidate != nullptr ? candidate->GetComponent<TerrainInformation>() : nullptr;
        if (information == nullptr) {
            errors.push_back("chunk template " + std::to_string(t) + " has no TerrainInformation");
        } else if (!templateCodes.insert(information->codeTerrain).second) {
            errors.push_back("chunk code " + information->codeTerrain + " has more than one template");
        }
    }
    if (listSceneTerrain.empty()) errors.push_back("the pool has no scenes");
    for (std::size_t scene = 0; scene < listSceneTerrain.size(); ++scene) {
        const auto& codes = listSceneTerrain[scene].listTerrain;
        if (codes.empty()) errors.push_back("scene " + std::to_string(scene) + " has no codes");
        for (const std::string& code : codes) {
            if (FindTemplate(code) == nullptr) {
                errors.push_back("scene " + std::to_string(scene) + ": code " + code + " has no chunk template");
            }
        }
    }
    return errors.size() == before;
}

void CreatePoolTerrains::CheckLoaded(std::vector<std::string>& faults) const {
    // With named prefabs still unread, matching codes would report false faults; only the scene
    // list can be judged yet.
    if (!TemplatesRead()) {
        if (listSceneTerrain.empty()) faults.push_back("the pool has no scenes");
        return;
    }
    CheckData(faults);
}

void CreatePoolTerrains::CheckAndLog() const {
    std::vector<std::string> errors;
    CheckData(errors);
    for (const std::string& error : errors) Log::Error("track pool: " + error);
}

void CreatePoolTerrains::ReadTemplates(std::size_t count) {
    for (std::size_t read = 0; read < count && !TemplatesRead(); ++read) {
        // The index advances even when the prefab cannot be loaded, so one bad name does not hold
        // up the pool.
        const std::string& name = listTemplatePrefabs[static_cast<std::size_t>(indexTemplate++)];
        // A missing or broken prefab is logged by the loader; its codes are reported by the check.
        if (GameObject* chunk = SceneData::Prefab(name)) listTypeTerrain.push_back(chunk);
    }
    if (TemplatesRead() && mesStart) CheckAndLog();
}

void CreatePoolTerrains::CallStart() {
    if (TemplatesRead()) CheckAndLog();  // else once the last template is read
    indexI = 0;
    indexJ = 0;
    runTime = 0;
    listTerrainNow.clear();
    listUseTerrain.clear();
    totalObject = 0;
    for (const auto& scene : listSceneTerrain) totalObject += static_cast<int>(scene.listTerrain.size());
    mesStart = true;
}

float CreatePoolTerrains::GetPercent() const {
    // With no codes to clone the division would be by zero; the pool then counts as done once
    // started.
    if (totalObject <= 0) return mesStart ? 1.0f : 0.0f;
    return static_cast<float>(runTime) / static_cast<float>(totalObject);
}

void CreatePoolTerrains::FixedUpdate() {
    // Once the pool is being built, the templates still unread are needed at once.
    if (!TemplatesRead()) ReadTemplates(mesStart ? listTemplatePrefabs.size() : kTemplatesPerStep);
    if (TemplatesRead() && mesStart && runTime < totalObject) CloneNext();
}

// A scene without codes (a data fault, logged by CallStart) gets an empty entry so scene indexes still match.
void CreatePoolTerrains::SkipEmptyScenes() {
    while (indexI < static_cast<int>(listSceneTerrain.size()) && listSceneTerrain[indexI].listTerrain.empty()) {
        listUseTerrain.emplace_back();
        ++indexI;
    }
}

void CreatePoolTerrains::CloneNext() {
    SkipEmptyScenes();
    // runTime below totalObject means that a code is still left, so after the skip indexI names a
    // scene that has one.
    const auto& codes = listSceneTerrain[indexI].listTerrain;
    TerrainInformation* clone = nullptr;
    if (const GameObject* original = FindTemplate(codes[indexJ])) {
        GameObject& copy = Instantiate(*original, &transform());
        clone = copy.GetComponent<TerrainInformation>();
        // FindTemplate returns only objects with a TerrainInformation, so the copy has one too.
        clone->GetStart();
        copy.SetActive(false);
    }
    // A code without a template still takes a slot, as nullptr. This keeps positions in line with
    // the codes and lets runTime reach totalObject, but readers of the list must check for it.
    listTerrainNow.push_back(clone);
    ++runTime;
    ++indexJ;
    if (indexJ >= static_cast<int>(codes.size())) {
        // With scenes of 2, 0 and 3 codes, the second clone completes scene 0, the skip below adds
        // an empty entry for scene 1, and indexI lands on 2 with indexJ at 0.
        listUseTerrain.emplace_back(std::move(listTerrainNow));
        listTerrainNow = {};
        ++indexI;
        indexJ = 0;
        SkipEmptyScenes();
    }
}

}  // namespace qv
