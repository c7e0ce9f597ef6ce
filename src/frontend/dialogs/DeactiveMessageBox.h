#pragma once

#include "platform/loop/Behaviour.h"

namespace qv {

// Called from a dialog's open and close animations: the last frame of the close hides the dialog, the
// open plays the message sound.
class DeactiveMessageBox final : public Behaviour {
    QV_COMPONENT(DeactiveMessageBox)

public:
    static OperationTable DeclareOperations();

    void DeactiveBox();
    void PlayAudioShow();
};

}  // namespace qv
