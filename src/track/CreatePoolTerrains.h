#pragma once

#include <string>
#include <vector>

#include "platform/loop/Behaviour.h"
#include "track/ListCodeTerrain.h"
#include "track/ListUseTerrain.h"

namespace qv {

class TerrainInformation;

// The pool of track chunks: one clone per code of every scene, made on the loading screen one per
// physics step so that the progress bar moves; during play chunks are only shown, moved and hidden. The chunk
// templates named in listTemplatePrefabs are read a few per physics step from the first one on, so that the
// loading screen's first frame does not wait for them, and all that are left at once when building starts.
class CreatePoolTerrains final : public Behaviour {
    QV_COMPONENT(CreatePoolTerrains)

public:
    std::vector<GameObject*> listTypeTerrain;
    std::vector<std::string> listTemplatePrefabs;  // prefab names ("chunks/A00"), added to listTypeTerrain
    int indexTemplate = 0;                         // the next of listTemplatePrefabs to read
    std::vector<ListCodeTerrain> listSceneTerrain;
    std::vector<ListUseTerrain> listUseTerrain;
    int totalObject = 0;
    int runTime = 0;
    bool mesStart = false;
    int indexI = 0;
    int indexJ = 0;
    std::vector<TerrainInformation*> listTerrainNow;

    void VisitFields(FieldVisitor& v) override;
    // A pool from a file is checked as it loads, so a fault names the file.
    // Codes are matched to templates only once the named ones are read.
    void CheckLoaded(std::vector<std::string>& faults) const override;

    // Starts building; the data is checked first and every broken requirement is logged.
    void CallStart();
    // Loading progress from 0 to 1.
    float GetPercent() const;
    bool IsComplete() const { return mesStart && TemplatesRead() && runTime >= totalObject; }
    bool TemplatesRead() const { return indexTemplate >= static_cast<int>(listTemplatePrefabs.size()); }

    // The data requirements of the pool: every scene has codes, every code one template with chunk
    // information. Appends one message per fault, naming the scene and the code; true when none.
    bool CheckData(std::vector<std::string>& errors) const;
    // The template of a code, or nullptr.
    GameObject* FindTemplate(const std::string& code) const;

    void Awake() override;
    void FixedUpdate() override;

private:
    static constexpr std::size_t kTemplatesPerStep = 2;

    void ReadTemplates(std::size_t count);
    void CheckAndLog() const;
    void SkipEmptyScenes();
    void CloneNext();
};

}  // namespace qv
