/*
 * Edits a string at its end in response to text events and mirrors it into a label. InsertText and
 * Backspace change text and raise onValueChanged; OnClick and Submit move the focus through the
 * interface system. The caret exists in the label alone, never in text.
 */
#include "platform/ui/TextInput.h"

#include "platform/loop/Engine.h"
#include "platform/loop/Time.h"
#include "platform/ui/InterfaceSystem.h"
#include "platform/ui/Label.h"
#include "platform/ui/Utf8.h"

namespace qv {

namespace {

constexpr std::size_t kMaxInsertBytes = 256;  // one text event; longer pastes are refused whole

// Covers tab and newline, delete, the C1 controls and U+FFFD, the character decoders
// conventionally put in place of invalid bytes.
bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0xFFFD; }

}  // namespace

void TextInput::VisitFields(FieldVisitor& visitor) {
    UiControl::VisitFields(visitor);
    visitor("text", text);
    visitor("maxLength", maxLength);
    visitor("textLabel", textLabel);
    visitor("onValueChanged", onValueChanged);
    visitor("onEndEdit", onEndEdit);
}

void TextInput::OnClick() {
    if (!interactable) return;
    if (Engine* engine = Engine::TryCurrent()) engine->GetOrCreateSystem<InterfaceSystem>().Focus(this);
}

void TextInput::InsertText(std::string_view utf8) {
    if (!interactable || utf8.size() > kMaxInsertBytes) return;
    std::u32string current = Utf8::Decode(text);
    bool changed = false;
    for (const char32_t c : Utf8::Decode(utf8)) {
        if (IsControl(c)) continue;
        // Characters that still fit are kept and the rest dropped: with maxLength 5, adding "xyz"
        // to "abcd" gives "abcdx" and one event.
        if (maxLength > 0 && current.size() >= static_cast<std::size_t>(maxLength)) break;
        current.push_back(c);
        changed = true;
    }
    if (!changed) return;
    text = Utf8::Encode(current);
    onValueChanged.Invoke();
}

void TextInput::Backspace() {
    if (!interactable || text.empty()) return;
    // Steps back over UTF-8 continuation bytes (binary 10xxxxxx) so a whole code point goes: for
    // "é", bytes C3 A9, both are erased.
    std::size_t end = text.size() - 1;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    text.erase(end);
    onValueChanged.Invoke();
}

void TextInput::Submit() {
    if (Engine* engine = Engine::TryCurrent()) {
        if (auto* system = engine->FindSystem<InterfaceSystem>(); system && system->focused() == this) {
            system->Focus(nullptr);
        }
    }
    // Cleared before the event, so listeners already see the field as unfocused, even when no
    // engine is running.
    focused_ = false;
    onEndEdit.Invoke();
}

void TextInput::BeforeLayout() {
    if (textLabel == nullptr) return;
    textLabel->richText = false;
    // The caret alternates every half second: at 1.2 s the product truncates to 2 and it shows, at
    // 1.7 s to 3 and it hides.
    const bool caretShown = focused_ && static_cast<long>(Time::unscaledTime * 2) % 2 == 0;
    textLabel->text = caretShown ? text + "|" : text;
}

}  // namespace qv
