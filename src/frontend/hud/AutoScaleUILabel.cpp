/*
 * Start finds the label and its rectangle on this object and measures the margin once; Update then
 * sets both widths from the character count.
 */
#include "frontend/hud/AutoScaleUILabel.h"

#include <algorithm>
#include <string_view>

#include "platform/device/Log.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiRect.h"

namespace qv {

namespace {

// Characters, not bytes: every UTF-8 byte but a continuation byte starts one.
float CharacterCount(std::string_view text) {
    // "é" is the bytes C3 A9: A9 masked with C0 gives 80 and is skipped, so the letter counts
    // once.
    return static_cast<float>(std::count_if(
        text.begin(), text.end(), [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0u) != 0x80u; }));
}

}  // namespace

void AutoScaleUILabel::VisitFields(FieldVisitor& v) {
    v("widthStart", widthStart);
    v("widthPerUnit", widthPerUnit);
    v("background", background);
    v("myText", myText);
    v("deltaWidth", deltaWidth);
}

void AutoScaleUILabel::Start() {
    myText = gameObject().GetComponent<Label>();
    textRect_ = gameObject().GetComponent<UiRect>();
    if (myText == nullptr || textRect_ == nullptr || background == nullptr) {
        Log::Error("AutoScaleUILabel on '" + gameObject().name + "' needs a label, its rectangle and a background");
        // Update uses these pointers unchecked, so it must not run without them.
        SetEnabled(false);
        return;
    }
    deltaWidth = background->sizeDelta.x - textRect_->sizeDelta.x;
}

void AutoScaleUILabel::Update() {
    const float height = background->sizeDelta.y;
    // With the defaults, 10 characters give 100 + 7 * 10 = 170; a margin of 20 then leaves the
    // label 150.
    background->sizeDelta = {widthStart + widthPerUnit * CharacterCount(myText->text), height};
    textRect_->sizeDelta = {background->sizeDelta.x - deltaWidth, height};
}

}  // namespace qv
