#pragma once

#include "core/TypeItems.h"
#include "platform/loop/Behaviour.h"
#include "platform/math/Vector3.h"

namespace qv {

class UiImage;

// The countdown of one running power-up on the heads-up display: counts its duration in physics steps,
// then ends the power-up (timed ones) or just goes (flights, which the hero ends at its fall).
class PanelShowUseItem final : public Behaviour {
    QV_COMPONENT(PanelShowUseItem)

public:
    int numberSlot = 0;
    TypeItems codeItemNow = TypeItems::hoverboard;
    Vector2 timeUseItem;
    int totalTime = 0;
    int runTimeCool = 0;
    UiImage* imgProgressBar = nullptr;
    bool handleContent = true;

    void VisitFields(FieldVisitor& v) override;
    const OperationTable& Operations() const override;

    void Start() override;
    void FixedUpdate() override;

    void ResetTime(Vector2 newTime);
    void RemovePanel(bool handleContentInput);
    void SetClosePanel();
    void DestroyPanel();

    // Whether this step counts: a flight's own countdown always does; the others wait out a flight and
    // every state but play.
    static bool CountsNow(TypeItems codeItem);
    // Places the panel of that slot: even slots in the left column, odd ones in the right, rows of 60.
    static Vector2 SlotPoint(int slot);
    bool Closing() const { return closing_; }

private:
    void EndPowerUp() const;
    void MoveHigherPanelsUp() const;
    void PlaceInSlot();

    bool closing_ = false;
};

}  // namespace qv
