#pragma once

#include "platform/loop/Behaviour.h"

namespace qv {

class UiImage;

// A placeholder that hides itself for good once the image it stands in for has a picture.
class AutoDisableMe final : public Behaviour {
    QV_COMPONENT(AutoDisableMe)

public:
    UiImage* imageCheck = nullptr;

    void VisitFields(FieldVisitor& v) override;
    void Start() override;
    void FixedUpdate() override;
};

}  // namespace qv
