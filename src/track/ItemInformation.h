#pragma once

#include <string>

#include "core/TypeItems.h"
#include "platform/loop/Behaviour.h"

namespace qv {

// A coin, key or pick-up on the track or in the air. Each chunk restart (or placement in the air) decides
// whether it shows; a coin or airborne item keeps its visible parts hidden until the hero comes in range,
// and an item the hero has passed hides itself.
class ItemInformation final : public Behaviour {
    QV_COMPONENT(ItemInformation)

public:
    TypeItems typeItem = TypeItems::coin;
    int percentShow = 100;
    GameObject* objectOther = nullptr;
    GameObject* pointFllow = nullptr;
    GameObject* meshShow = nullptr;
    float speedRotate = 50.0f;
    bool heightItem = false;
    std::string valueText;
    int indexText = -1;
    bool checkShowItems = false;
    bool startNow = false;

    void VisitFields(FieldVisitor& v) override;
    static OperationTable DeclareOperations();

    void CallStart();
    void ResetItem();
    void FixedUpdate() override;

    // The first child, the visible coin, is shown (a hidden one waits to be revealed).
    bool VisibleShown() const;

private:
    bool PlacementAllowed() const;
    void ShowOther();
    void HideChildren();
    // The challenge's next letter and the mission's item are clones of the hub's models, made at each start.
    void ShowNextLetter();
    void ShowMissionModel();
    void ReplaceMesh(const GameObject& model);
    void UpdateShowItems();
    bool RevealAllowed() const;
};

}  // namespace qv
