/*
 * Animates a label with an invoke that books itself again: CallStart fetches the translated word
 * and begins the chain, and each UpdateText redraws and schedules the next.
 */
#include "frontend/pages/TextLoading.h"

#include "frontend/texts/AllLanguages.h"
#include "platform/ui/Label.h"

namespace qv {

namespace {
constexpr float kFirstStepSeconds = 0.25f;
constexpr float kStepSeconds = 1;
constexpr int kDotCycle = 4;
}  // namespace

void TextLoading::VisitFields(FieldVisitor& v) {
    v("textLoading", textLoading);
    v("originText", originText);
}

OperationTable TextLoading::DeclareOperations() {
    return OperationTable::Of<TextLoading>({
        {"CallStart", &TextLoading::CallStart},
        {"UpdateText", &TextLoading::UpdateText},
    });
}

void TextLoading::CallStart() {
    originText = AllLanguages::Text("topLoading");
    // Without this, a second CallStart would leave two chains running and the dots would advance
    // too fast.
    CancelInvoke("UpdateText");
    numDots = 0;
    Invoke("UpdateText", kFirstStepSeconds);
}

void TextLoading::UpdateText() {
    // Runs 0, 1, 2, 3 and back to 0.
    numDots = numDots + 1 == kDotCycle ? 0 : numDots + 1;
    if (textLoading != nullptr) textLoading->text = originText + std::string(static_cast<std::size_t>(numDots), '.');
    Invoke("UpdateText", kStepSeconds);
}

}  // namespace qv
