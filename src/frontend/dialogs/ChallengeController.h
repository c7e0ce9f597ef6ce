#pragma once

#include "frontend/dialogs/TaskDialog.h"

namespace qv {

// The challenge dialog: the word whose letters are collected in order in one run, and the reward.
class ChallengeController final : public TaskDialog {
    QV_COMPONENT(ChallengeController)

public:
    Label* textValueText = nullptr;

    void VisitFields(FieldVisitor& v) override;

protected:
    TaskKind Kind() const override;
    void SetValueContent(std::string_view data) override;
};

}  // namespace qv
