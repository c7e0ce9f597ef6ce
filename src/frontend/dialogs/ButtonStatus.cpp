/*
 * Enable and Disable, callable by name through the operation table, both run Apply, which sets a
 * button's interactivity and colours together.
 */
#include "frontend/dialogs/ButtonStatus.h"

#include "platform/object/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiImage.h"

namespace qv {

void ButtonStatus::VisitFields(FieldVisitor& v) {
    v("myBackground", myBackground);
    v("myText", myText);
    v("myIcon", myIcon);
    v("enableColorBackground", enableColorBackground);
    v("disableColorBackground", disableColorBackground);
    v("enableColorText", enableColorText);
    v("disableColorText", disableColorText);
}

OperationTable ButtonStatus::DeclareOperations() {
    return OperationTable::Of<ButtonStatus>({
        {"Enable", &ButtonStatus::Enable},
        {"Disable", &ButtonStatus::Disable},
    });
}

// Each part is optional: a missing Button, background, label or icon is skipped and the rest still
// change.
void ButtonStatus::Apply(bool enabled) {
    if (auto* button = gameObject().GetComponent<Button>()) button->interactable = enabled;
    if (myBackground != nullptr) myBackground->color = enabled ? enableColorBackground : disableColorBackground;
    // Label and icon share one colour, so the icon follows the text colours, not the background's.
    const Color textColor = enabled ? enableColorText : disableColorText;
    if (myText != nullptr) myText->color = textColor;
    if (myIcon != nullptr) myIcon->color = textColor;
}

}  // namespace qv
