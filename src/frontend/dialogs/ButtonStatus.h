#pragma once

#include "platform/loop/Behaviour.h"
#include "platform/math/Color.h"

namespace qv {

class Label;
class UiImage;

// Greys a button out and back: interactivity and the colours of its background, label and icon.
class ButtonStatus final : public Behaviour {
    QV_COMPONENT(ButtonStatus)

public:
    UiImage* myBackground = nullptr;
    Label* myText = nullptr;
    UiImage* myIcon = nullptr;
    Color enableColorBackground = Color::white();
    Color disableColorBackground = Color::Rgb(128, 128, 128);
    Color enableColorText = Color::white();
    Color disableColorText = Color::Rgb(180, 180, 180);

    void VisitFields(FieldVisitor& v) override;
    static OperationTable DeclareOperations();

    void Enable() { Apply(true); }
    void Disable() { Apply(false); }

private:
    void Apply(bool enabled);
};

}  // namespace qv
