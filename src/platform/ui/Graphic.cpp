/*
 * Gives animations access to a graphic's colour by channel number. A name is looked up once
 * through FindAnimatedProperty, and the number it returns is then used to read and write the
 * matching component of color.
 */
#include "platform/ui/Graphic.h"

#include <array>

namespace qv {

namespace {

// Channels 0..3 are the colour's r, g, b, a; "alpha" is another name for a.
constexpr std::array<std::string_view, 4> kColorChannels{"color.r", "color.g", "color.b", "color.a"};

}  // namespace

void Graphic::VisitFields(FieldVisitor& visitor) {
    visitor("color", color);
    visitor("raycastTarget", raycastTarget);
}

int Graphic::FindAnimatedProperty(std::string_view name) const {
    if (name == "alpha") return 3;
    for (std::size_t i = 0; i < kColorChannels.size(); ++i) {
        if (name == kColorChannels[i]) return static_cast<int>(i);
    }
    // -1 marks an unknown name. Get answers 0 for it and Set ignores it, so passing it on changes
    // nothing.
    return -1;
}

float Graphic::GetAnimatedProperty(int channel) const {
    switch (channel) {
        case 0:
            return color.r;
        case 1:
            return color.g;
        case 2:
            return color.b;
        case 3:
            return color.a;
        default:
            return 0;
    }
}

// Values are stored unclamped and go to color, not to the tint, so a button's pressed look and an
// animation can act together.
void Graphic::SetAnimatedProperty(int channel, float value) {
    switch (channel) {
        case 0:
            color.r = value;
            break;
        case 1:
            color.g = value;
            break;
        case 2:
            color.b = value;
            break;
        case 3:
            color.a = value;
            break;
        default:
            break;
    }
}

}  // namespace qv
