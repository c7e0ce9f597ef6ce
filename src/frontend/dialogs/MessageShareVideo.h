#pragma once

#include <memory>

#include "platform/loop/Behaviour.h"

namespace qv {

class Label;

// The recording service's share dialog (shareVideoBox): uploads the last video to the social provider, whose
// page for it opens in the browser, or saves a copy in the videos folder and shows that folder.
class MessageShareVideo final : public Behaviour {
    QV_COMPONENT(MessageShareVideo)

public:
    Label* textTitle = nullptr;
    Label* textNote = nullptr;
    Label* textButtonUpload = nullptr;
    Label* textButtonSave = nullptr;

    MessageShareVideo();
    ~MessageShareVideo() override;

    void VisitFields(FieldVisitor& v) override;
    static OperationTable DeclareOperations();

    void StartShowMessage();
    void ButtonUploadClick();
    void ButtonSaveClick();
    void ButtonCloseClick();

private:
    std::shared_ptr<bool> alive_;
};

}  // namespace qv
