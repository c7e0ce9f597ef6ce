#pragma once

#include <string>

#include "platform/ui/UiControl.h"
#include "platform/ui/UiEvent.h"

namespace qv {

class Label;

// A single-line text field (a player's name). A click focuses it; the window's text events reach the
// focused field through the interface system. Control characters are refused, the length is bounded in
// code points, and the label shows the text without markup and with a caret while focused.
class TextInput final : public UiControl {
    QV_COMPONENT(TextInput)

public:
    std::string text;
    int maxLength = 16;  // code points; 0: unbounded
    Label* textLabel = nullptr;
    UiEvent onValueChanged;
    UiEvent onEndEdit;

    void VisitFields(FieldVisitor& visitor) override;
    void OnClick() override;
    void BeforeLayout() override;

    void InsertText(std::string_view utf8);
    void Backspace();
    // Enter: ends editing.
    void Submit();

    bool focused() const { return focused_; }

private:
    friend class InterfaceSystem;
    void SetFocused(bool focused) { focused_ = focused; }

    bool focused_ = false;
};

}  // namespace qv
