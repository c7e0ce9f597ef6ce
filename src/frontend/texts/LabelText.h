#pragma once

#include <string>

#include "platform/loop/Behaviour.h"

namespace qv {

// A label of scene data that shows one key of the text table in the current language, written each time
// it is shown, so a dialog's fixed captions follow the language without code of their own.
class LabelText final : public Behaviour {
    QV_COMPONENT(LabelText)

public:
    std::string key;
    bool fontB = false;  // font list B (longer notes) instead of A

    void VisitFields(FieldVisitor& v) override;
    void CheckLoaded(std::vector<std::string>& problems) const override;
    void OnEnable() override;
};

}  // namespace qv
