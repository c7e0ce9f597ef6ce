/*
 * Shares a label through the hub and keeps it readable: Update smooths the frame time, ShowFPS
 * appends the rate made from it, and ClearText cuts old lines. The two repeating calls go by name,
 * so those names must stay in DeclareOperations.
 */
#include "frontend/startup/DebugController.h"

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/Modules.h"
#include "platform/loop/Time.h"
#include "platform/ui/Label.h"

namespace qv {

namespace {
// Weight of the newest frame in the smoothed frame time.
constexpr float kSmoothing = 0.1f;

std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find('\n', start);
        // Without a further newline, end is npos and the count runs to the end of the text, so
        // "a\n" gives two lines, the second empty.
        lines.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos) return lines;
        start = end + 1;
    }
}
}  // namespace

void DebugController::VisitFields(FieldVisitor& v) {
    v("textDebug", textDebug);
    v("checkFPS", checkFPS);
}

OperationTable DebugController::DeclareOperations() {
    return OperationTable::Of<DebugController>(
        {{"ShowFPS", &DebugController::ShowFPS}, {"ClearText", &DebugController::ClearText}});
}

void DebugController::Awake() { Modules::textDebug = textDebug; }

void DebugController::Start() {
    if (checkFPS) InvokeRepeating("ShowFPS", 1, 1);
    InvokeRepeating("ClearText", 3, 3);
}

void DebugController::Update() {
    const float frame = Time::unscaledDeltaTime;
    // The first frame is taken whole, so the average need not climb from 0. After that a tenth of
    // the difference is added: 0.020 followed by a frame of 0.030 gives 0.021.
    smoothedFrameSeconds_ =
        smoothedFrameSeconds_ <= 0 ? frame : smoothedFrameSeconds_ + (frame - smoothedFrameSeconds_) * kSmoothing;
}

void DebugController::ShowFPS() {
    if (textDebug == nullptr || smoothedFrameSeconds_ <= 0) return;
    std::ostringstream rate;
    rate << 1.0f / smoothedFrameSeconds_;
    textDebug->text += "\nFPS:" + rate.str();
}

void DebugController::ClearText() {
    if (textDebug == nullptr) return;
    const std::vector<std::string_view> lines = SplitLines(textDebug->text);
    if (lines.size() <= kMaxLines) return;
    std::string kept;
    // With 32 lines copying begins at index 2. The lines are views into the label's text, so the
    // result is built apart before it replaces that text.
    for (std::size_t index = lines.size() - kMaxLines; index < lines.size(); ++index) {
        kept += lines[index];
        if (index + 1 < lines.size()) kept += '\n';
    }
    textDebug->text = std::move(kept);
}

}  // namespace qv
