#pragma once

#include "frontend/dialogs/TaskDialog.h"

namespace qv {

// The missions dialog: the item to collect in one run, how many, and the reward.
class MissionsController final : public TaskDialog {
    QV_COMPONENT(MissionsController)

public:
    UiImage* iconRequire = nullptr;
    Label* numRequire = nullptr;

    void VisitFields(FieldVisitor& v) override;

protected:
    TaskKind Kind() const override;
    void SetValueContent(std::string_view data) override;
};

}  // namespace qv
