#pragma once

#include "core/TypeItems.h"
#include "platform/loop/Behaviour.h"
#include "platform/math/Vector3.h"

namespace qv {

class UiImage;

// The countdown panel of one running timed power-up: counts its duration in physics steps, shows the
// time left as a fill and, when the time is up, closes and ends its power-up. Even slots are the left
// column and odd slots the right; the row is slot / 2.
class PanelShowUseItem final : public Behaviour {
    QV_COMPONENT(PanelShowUseItem)

public:
    int numberSlot = 0;
    TypeItems codeItemNow = TypeItems::coin;
    Vector2 timeUseItem;
    int totalTime = 0;
    int runTimeCool = 0;
    UiImage* imgProgressBar = nullptr;
    bool handleContent = true;
    // Set for a panel of the pool: closing hides it under its container for the next power-up of its column.
    bool waitsWhenClosed = false;

    // The push that lets a panel settle into its row.
    static constexpr Vector2 kSettleForce{1, -7000};

    void VisitFields(FieldVisitor& v) override;
    static OperationTable DeclareOperations();
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void FixedUpdate() override;

    // Restarts the countdown with a duration drawn from newTime (seconds, min..max).
    void ResetTime(Vector2 newTime);
    // Ends the countdown at the next step; handleContentInput says whether its power-up ends with it.
    void RemovePanel(bool handleContentInput);
    void SetClosePanel();
    void DestroyPanel();

private:
    bool Counting() const;
    void MoveUpOneRow();
    void SetFill(float amount);
    void TakeAway();

    bool closing_ = false;
};

}  // namespace qv
