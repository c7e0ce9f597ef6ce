/*
 * Opens four dialogs of the main scene and measures how strongly each coloured span of their rich
 * text contrasts with the image behind it. Collect walks a dialog in drawing order and gives each
 * label a snapshot of the images met so far, Surface picks the one the text lies on, and Contrast
 * compares the two colours. Layout has to run before this, as Surface compares world rectangles.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ShippedGame.h"
#include "core/DialogBox.h"
#include "core/GameSceneLoader.h"
#include "core/HubState.h"
#include "platform/loop/Engine.h"
#include "platform/loop/Time.h"
#include "platform/object/Assets.h"
#include "platform/object/GameObject.h"
#include "platform/ui/InterfaceSystem.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextMarkup.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"
#include "support/TestServices.h"

namespace qv {
namespace {

constexpr float kLeastContrast = 3;  // the least contrast of large text that still reads

// Undoes the sRGB encoding of a channel in the range 0 to 1: a straight line near black, a power
// curve above it. An encoded 0.5 becomes about 0.214.
float Linear(float channel) {
    return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

// The weights add up to 1, so white gives 1 and black gives 0. Alpha plays no part.
float Luminance(Color c) { return 0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b); }

// The order of the arguments does not matter. Equal colours give 1, and black with white gives
// 1.05 / 0.05 = 21; the added 0.05 also keeps the divisor above zero.
float Contrast(Color a, Color b) {
    const float lighter = std::max(Luminance(a), Luminance(b));
    const float darker = std::min(Luminance(a), Luminance(b));
    return (lighter + 0.05f) / (darker + 0.05f);
}

// The pointers are borrowed from the scene's components, so a Drawn must not outlive the dialog it
// was collected from.
struct Drawn {
    std::vector<std::pair<const UiImage*, const UiRect*>> surfaces;  // before `label`, in drawing order
    const Label* label = nullptr;
    const UiRect* rect = nullptr;
};

bool Contains(const Rect& outer, const Rect& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && inner.xMax() <= outer.xMax() && inner.yMax() <= outer.yMax();
}

// Each label with text and the images drawn before it.
void Collect(const GameObject& object, std::vector<const UiImage*>& images, std::vector<Drawn>& labels) {
    // Returning here leaves out the whole subtree, not just this object.
    if (!object.activeInHierarchy()) return;
    if (const auto* rect = object.GetComponent<UiRect>()) {
        if (const auto* image = object.GetComponent<UiImage>(); image != nullptr && image->isActiveAndEnabled())
            images.push_back(image);
        const auto* label = object.GetComponent<Label>();
        if (label != nullptr && label->isActiveAndEnabled() && !label->text.empty()) {
            // The images are copied into the label's entry now, so those pushed later, which are
            // drawn over the label, are not candidates for its surface. An image on the label's
            // own object is already in the list.
            Drawn drawn{{}, label, rect};
            for (const UiImage* before : images)
                drawn.surfaces.emplace_back(before, before->gameObject().GetComponent<UiRect>());
            labels.push_back(std::move(drawn));
        }
    }
    // The list is shared and not trimmed on the way back up, so images inside an earlier sibling
    // still count as drawn before a later one.
    for (const auto& child : object.children()) Collect(*child, images, labels);
}

// The opaque image drawn last under the whole label: what its text is read against.
const UiImage* Surface(const Drawn& drawn) {
    // Goes from the last drawn image back to the first. One that is too transparent, or lies under
    // only part of the label, is passed over for the next one below.
    for (auto it = drawn.surfaces.rbegin(); it != drawn.surfaces.rend(); ++it) {
        const auto& [image, rect] = *it;
        if (image->color.a >= 0.9f && Contains(rect->worldRect(), drawn.rect->worldRect())) return image;
    }
    return nullptr;
}

using ShippedTextContrast = ShippedGame;

// The free-reward, rating and first-run bonus dialogs name what they offer in a coloured word; it reads against its
// surface.
TEST_F(ShippedTextContrast, TheDialogsColouredWordsStandOutFromTheirSurface) {
    ASSERT_TRUE(engine.LoadSceneNow("MainGame"));
    engine.Tick(Time::fixedDeltaTime);
    const std::pair<const char*, const char*> dialogs[] = {{"GetSkis", "ShowMessageBox"},
                                                           {"GetKeys", "ShowMessageBox"},
                                                           {"Rate", "StartShowMessage"},
                                                           {"BonusFirst", nullptr}};
    for (const auto& [name, prepare] : dialogs) {
        GameObject* dialog = engine.activeScene().FindByPath(std::string("Dialogs/") + name);
        ASSERT_NE(dialog, nullptr) << name;
        dialog->SetActive(true);
        if (prepare != nullptr) dialog->SendMessage(prepare);
        DialogBox::Open(dialog);
        for (int i = 0; i < 2; ++i) engine.Tick(Time::fixedDeltaTime);
        // Brings the world rectangles up to date after the ticks, before Collect and Surface rely
        // on them.
        engine.GetOrCreateSystem<InterfaceSystem>().Layout();
        std::vector<const UiImage*> images;
        std::vector<Drawn> labels;
        Collect(*dialog, images, labels);
        int spans = 0;
        for (const Drawn& drawn : labels) {
            if (!drawn.label->richText) continue;
            const UiImage* surface = Surface(drawn);
            ASSERT_NE(surface, nullptr) << drawn.label->gameObject().Path();
            for (const ColorSpan& span : TextMarkup::Parse(drawn.label->text).spans) {
                ++spans;
                EXPECT_GE(Contrast(span.color, surface->color), kLeastContrast)
                    << drawn.label->gameObject().Path() << " \"" << drawn.label->text << "\" on "
                    << surface->gameObject().Path();
            }
        }
        // Without this a dialog whose text lost its colour markup would pass with nothing
        // measured.
        EXPECT_GT(spans, 0) << name << " shows no coloured word";
        dialog->SetActive(false);
    }
}

}  // namespace
}  // namespace qv
