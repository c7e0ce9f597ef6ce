#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/TerrainPoint.h"
#include "platform/loop/Behaviour.h"
#include "track/TerrainHud.h"

namespace qv {

class CreatePoolTerrains;
class TerrainInformation;
class WebRequests;

// Keeps the track under the hero: the hero stays near the origin and every shown chunk moves toward it;
// a chunk passed by far enough goes back to the pool and a fresh one is laid at the far end. Also owns
// the speed ramp, the bonus scene (played backwards, then forwards), the distance score, the
// score-to-beat panel, the knock-back after a crash and the snapshot the next run starts from.
class TerrainController final : public Behaviour {
    QV_COMPONENT(TerrainController)

public:
    int indexScenesNow = 0;
    std::vector<int> listIndexScenesNormal;
    std::vector<int> listIndexScenesBonus;
    int maxShowTerrainFront = 4;
    int maxShowTerrainBack = 4;
    int originMaxShowFront = 4;
    int originMaxShowBack = 4;
    int runFront = 1;
    std::vector<TerrainInformation*> listShowTerrain;
    int runCodeTerrain = 0;
    float pointCodeTerrain = 0;
    std::string listCodeTerrain;
    float numEditSpeed = 0.75f;
    float pointBySpeed = 1.0f;
    float timeChangeSpeed = 3.0f;
    float stepSpeedMove = 0.001f;
    float destanShowMore = 15.0f;
    GameObject* effectAvatar = nullptr;
    GameObject* containEffectAvatar = nullptr;
    CreatePoolTerrains* poolTerrains = nullptr;
    float oldSpeedGame = 1.0f;
    int oldIndexScenesNow = -1;
    float pointFirst = 0;
    float distanEffect = 3.0f;
    float speedEffect = 0.25f;
    float oldTimeEffect = 0;
    float oldTimeLoad = 0;

    TerrainController();
    ~TerrainController() override;

    void VisitFields(FieldVisitor& v) override;
    static OperationTable DeclareOperations();

    // The controller on the main camera of the active scene, or nullptr.
    static TerrainController* OnMainCamera();

    void ResetTerrain();
    void SetNewScene(int indexScene);
    void SetBonusScene();
    void AddNewTerrain(bool handleSafe);
    TerrainPoint GetPointRunTerrain();
    void GetListCodeTerrainNow();
    void UpdateSpeedMap();
    void UpdateSpeedBack();
    void CreateEffectAvatar(const AvatarPicture& newSprite, const std::string& newName);
    Routine LoadImage(std::string url);

    // The data requirements of the sequencer and its pool; one message per fault, naming the scene.
    bool CheckData(std::vector<std::string>& errors) const;

    void Start() override;
    void LateUpdate() override;

private:
    const std::vector<TerrainInformation*>* SceneChunks(int scene) const;
    bool DataReady();
    void RestoreShowCounts();
    void HideShownTerrain();
    void TurnBonusSceneAround(bool handleSafe);
    TerrainInformation* ChooseVariant(int index, TerrainInformation& base);
    TerrainInformation* FindHiddenVariant(const std::string& code, int index) const;
    void RunKnockBack();
    void MoveShown(float deltaZ);
    void RecycleOne();
    void AddDistanceScore(float distance);
    void UpdateScoreToBeat();
    void PassScoreToBeat();
    int DrawOtherNormalScene(int current) const;
    void ShowAvatarOnPanel(std::shared_ptr<const Image> texture);

    bool dataChecked_ = false;
    bool dataValid_ = false;
    std::unique_ptr<WebRequests> downloads_;
    // The downloaded avatar now on the score-to-beat panel; nullptr while it shows a sprite.
    std::shared_ptr<const Image> avatarTexture_;
};

}  // namespace qv
