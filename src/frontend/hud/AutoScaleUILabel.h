#pragma once

#include "platform/loop/Behaviour.h"

namespace qv {

class Label;
class UiRect;

// A label whose background grows with its text: so many units per character on top of a fixed start,
// the label keeping the margin it had inside the background.
class AutoScaleUILabel final : public Behaviour {
    QV_COMPONENT(AutoScaleUILabel)

public:
    float widthStart = 100;
    float widthPerUnit = 7;
    UiRect* background = nullptr;
    Label* myText = nullptr;
    float deltaWidth = 0;

    void VisitFields(FieldVisitor& v) override;
    void Start() override;
    void Update() override;

private:
    UiRect* textRect_ = nullptr;
};

}  // namespace qv
