#pragma once

#include "platform/object/Component.h"

namespace qv {

// The root of an interface tree. Its children are laid out in the 480 x 800 reference canvas, which the
// interface system fits to the screen; canvases draw in sortOrder, higher on top.
class Canvas final : public Component {
    QV_COMPONENT(Canvas)

public:
    static constexpr float kReferenceWidth = 480;
    static constexpr float kReferenceHeight = 800;

    int sortOrder = 0;

    void VisitFields(FieldVisitor& visitor) override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace qv
