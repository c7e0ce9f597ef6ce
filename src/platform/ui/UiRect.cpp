/*
 * Computes an object's rectangle from its parent's and exposes the layout fields to visitors.
 */
#include "platform/ui/UiRect.h"

namespace qv {

void UiRect::VisitFields(FieldVisitor& visitor) {
    visitor("anchorMin", anchorMin);
    visitor("anchorMax", anchorMax);
    visitor("pivot", pivot);
    visitor("anchoredPosition", anchoredPosition);
    visitor("sizeDelta", sizeDelta);
}

Rect UiRect::ComputeIn(const Rect& parent) const {
    const Vector2 low{parent.x + anchorMin.x * parent.width, parent.y + anchorMin.y * parent.height};
    const Vector2 high{parent.x + anchorMax.x * parent.width, parent.y + anchorMax.y * parent.height};
    const Vector2 size{high.x - low.x + sizeDelta.x, high.y - low.y + sizeDelta.y};
    // With anchors 0 and 1 in a parent 200 wide, sizeDelta -20 and pivot 0.5, the width is 180,
    // the pivot lands at 100 and the left edge at 10.
    const Vector2 pivotPoint{low.x + (high.x - low.x) * pivot.x + anchoredPosition.x,
                             low.y + (high.y - low.y) * pivot.y + anchoredPosition.y};
    return {pivotPoint.x - size.x * pivot.x, pivotPoint.y - size.y * pivot.y, size.x, size.y};
}

// The pivot can stay as it is, since it cancels out when sizeDelta is zero.
void UiRect::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    anchoredPosition = {0, 0};
    sizeDelta = {0, 0};
}

}  // namespace qv
