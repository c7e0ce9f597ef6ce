#pragma once

#include "platform/loop/Behaviour.h"

namespace qv {

class Label;

// The share request (shareFBBox): sharing posts the game's link, and the first share unlocks the reward
// character whatever became of the post.
class MessageShareFB final : public Behaviour {
    QV_COMPONENT(MessageShareFB)

public:
    Label* textTitle = nullptr;
    Label* textNote = nullptr;
    Label* textButton = nullptr;

    void VisitFields(FieldVisitor& v) override;
    static OperationTable DeclareOperations();

    void StartShowMessage();
    void ButtonShareClick();
    void ButtonCloseClick();
};

}  // namespace qv
