#include "frontend/pages/CountdownPanelPool.h"

#include <vector>

#include "core/HiddenCopies.h"
#include "core/Modules.h"
#include "frontend/pages/PanelShowUseItem.h"
#include "platform/anim/Animator.h"
#include "platform/loop/Engine.h"
#include "platform/object/Instantiate.h"
#include "platform/ui/PanelBody2D.h"
#include "platform/ui/UiFade.h"
#include "platform/ui/UiRect.h"

namespace qv {

namespace {
GameObject* Template(int column) {
    return column == 0 ? Modules::panelShowEatItemsLeft : Modules::panelShowEatItemsRight;
}

// Whether a child of the container is a pooled panel of the column.
auto PanelOf(int column) {
    return [column](const GameObject& child) {
        const auto* panel = child.GetComponent<PanelShowUseItem>();
        return panel != nullptr && panel->waitsWhenClosed && panel->numberSlot % 2 == column;
    };
}

GameObject& MakeWaiting(GameObject& templatePanel, int column) {
    GameObject& panel = Instantiate(templatePanel, &Modules::containMesItems->transform());
    panel.SetActive(false);
    // The template carries the countdown; one added here would register only once it is shown.
    auto* countdown = panel.GetComponent<PanelShowUseItem>();
    if (countdown == nullptr) countdown = &panel.AddComponent<PanelShowUseItem>();
    countdown->waitsWhenClosed = true;
    countdown->numberSlot = column;
    std::vector<Animator*> animators;
    panel.GetComponentsInChildren(animators, true);
    for (Animator* animator : animators) animator->Preload();
    return panel;
}

// What a run changes on a panel, its countdown aside, taken back to the template's values.
void RenewFrom(GameObject& panel, const GameObject& templatePanel) {
    panel.transform().SetLocalScale(templatePanel.transform().localScale());
    if (auto* rect = panel.GetComponent<UiRect>())
        rect->anchoredPosition = templatePanel.GetComponent<UiRect>()->anchoredPosition;
    if (auto* fade = panel.GetComponent<UiFade>()) fade->alpha = templatePanel.GetComponent<UiFade>()->alpha;
    if (auto* body = panel.GetComponent<PanelBody2D>())
        body->velocity = templatePanel.GetComponent<PanelBody2D>()->velocity;
    // A fresh copy is drawn over the others and starts after every behaviour made before it.
    panel.transform().SetAsLastSibling();
    Engine::Current().Restart(panel);
}
}  // namespace

void CountdownPanelPool::Prepare() {
    if (Modules::containMesItems == nullptr) return;
    for (int column = 0; column < 2; ++column) {
        GameObject* templatePanel = Template(column);
        if (templatePanel == nullptr) continue;
        HiddenCopies::Fill(Modules::containMesItems->children(), PanelOf(column), kPanelsPerColumn,
                           [&] { MakeWaiting(*templatePanel, column); });
    }
}

GameObject& CountdownPanelPool::Take(GameObject& templatePanel, int slot) {
    const int column = slot % 2;
    GameObject& panel = HiddenCopies::Take(Modules::containMesItems->children(), PanelOf(column),
                                           [&]() -> GameObject& { return MakeWaiting(templatePanel, column); });
    RenewFrom(panel, templatePanel);
    // Rows go down from the template's place, one panel height apart.
    const int row = slot / 2;
    if (auto* rect = panel.GetComponent<UiRect>())
        rect->anchoredPosition.y -= static_cast<float>(row) * rect->sizeDelta.y;
    return panel;
}

}  // namespace qv
