#pragma once

#include <string>
#include <vector>

#include "platform/loop/Behaviour.h"
#include "platform/math/Vector3.h"

namespace qv {

// One pooled piece of three-lane track. Its contents are displays (obstacles, coin runs, pick-ups, each
// deciding by chance whether it shows) and insteads (alternatives a display may show in its place).
// Restarting puts every one back where it was when the chunk was cloned, at once or spread over frames.
class TerrainInformation final : public Behaviour {
    QV_COMPONENT(TerrainInformation)

public:
    std::string codeTerrain = "A00";
    float lengthTerrain = 5.0f;
    std::vector<std::string> listTerrainRan;
    int percentRan = 0;
    bool supportMenu = true;
    GameObject* objectTwoSide = nullptr;
    GameObject* containDisplays = nullptr;
    GameObject* containInsteads = nullptr;
    GameObject* coinDisplays = nullptr;
    GameObject* coinInsteads = nullptr;
    std::vector<GameObject*> listObjectChilds;
    std::vector<GameObject*> listDisplays;
    std::vector<GameObject*> listInsteads;
    std::vector<Vector3> listOriginPointDisplays;
    std::vector<Vector3> listOriginPointInsteads;
    int runReset = 0;
    int typeReset = 0;
    bool startReset = false;
    int handelPerTime = 10;

    void VisitFields(FieldVisitor& v) override;

    // Gathers the displays and insteads and remembers their places; once per clone, right after cloning.
    void GetStart();
    // Restarts the contents: at once, or with handleSafe over the next frames, handelPerTime a frame.
    void Restart(bool handleSafe);

    void Update() override;

private:
    static void AppendChildren(const GameObject* container, std::vector<GameObject*>& into);
    static void AppendGroupChildren(const GameObject* groups, std::vector<GameObject*>& into);
    static bool IsTrackContent(const GameObject& object);
    static void KeepRoomForPlay(GameObject& content);
    static void StartDisplay(GameObject& display);
    void ResetInstead(int index);
    void ResetDisplay(int index);
    // One step of a spread restart; false when the restart has finished.
    bool StepSpreadRestart();
};

}  // namespace qv
