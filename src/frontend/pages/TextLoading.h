#pragma once

#include <string>

#include "platform/loop/Behaviour.h"

namespace qv {

class Label;

// The animated "Loading" label of a board that has not arrived: one more full stop each second, up to three.
class TextLoading final : public Behaviour {
    QV_COMPONENT(TextLoading)

public:
    Label* textLoading = nullptr;
    std::string originText = "Loading";
    int numDots = 0;

    void VisitFields(FieldVisitor& v) override;
    static OperationTable DeclareOperations();

    void CallStart();
    void UpdateText();
};

}  // namespace qv
