#pragma once

#include "platform/ui/UiControl.h"
#include "platform/ui/UiEvent.h"

namespace qv {

class Graphic;

// A button: onClick runs its listeners and scene calls; the target graphic (its own by default) is tinted
// while pressed and while not interactable.
class Button final : public UiControl {
    QV_COMPONENT(Button)

public:
    UiEvent onClick;
    Graphic* targetGraphic = nullptr;
    Color pressedColor = Color::Rgb(200, 200, 200);
    Color disabledColor = Color::Rgb(200, 200, 200, 128);

    void VisitFields(FieldVisitor& visitor) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnClick() override;
    void BeforeLayout() override;
    void OnDisable() override;

    bool pressed() const { return pressed_; }

private:
    Graphic* Target() const;

    bool pressed_ = false;
    bool reportedEmpty_ = false;  // a click that runs nothing is logged once per button
};

}  // namespace qv
