/*
 * Fills the win or lose panel with a result line and, when there is a prize, a title and a coin
 * amount, then pays that prize. Labels are found by position, and a missing one does not stop the
 * rest. The coins are added and saved here, so calling it twice with a prize pays twice.
 */
#include <string>

#include "core/GameServices.h"
#include "core/Modules.h"
#include "platform/anim/Animator.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Gradient.h"
#include "platform/ui/Label.h"

namespace qv {

namespace {
Label* TextOf(const Transform& texts, int index) {
    Transform* child = index < texts.childCount() ? texts.GetChild(index) : nullptr;
    return child != nullptr ? child->gameObject().GetComponent<Label>() : nullptr;
}

void ShowResult(Label& label, int typeMessage) {
    // Type 0 is a win in green and type 1 a loss in red; another value leaves the label's text,
    // font and gradient as they were.
    if (typeMessage != 0 && typeMessage != 1) return;
    label.text = Services().texts->Text(typeMessage == 0 ? "playYouWin" : "playYouLose");
    label.font = Services().texts->FontA();
    if (auto* gradient = label.gameObject().GetComponent<Gradient>())
        gradient->endColor = typeMessage == 0 ? Color::Rgb(0, 255, 0) : Color::Rgb(255, 0, 0);
}
}  // namespace

// The panel's child 1 holds the result, the title and the coins, in that order.
void Modules::ShowMessageWinLose(int typeMessage, std::string_view textTitle, int valueBonus) {
    GameObject* panel = panelTextEffectWinLose;
    if (panel == nullptr) return;
    panel->SetActive(true);
    Transform* texts = panel->transform().childCount() > 1 ? panel->transform().GetChild(1) : nullptr;
    if (texts == nullptr) return;
    if (Label* result = TextOf(*texts, 0)) ShowResult(*result, typeMessage);
    Label* title = TextOf(*texts, 1);
    Label* coins = TextOf(*texts, 2);
    // A prize needs both parts: 50 coins with an empty title hides both labels and pays nothing.
    const bool paid = valueBonus >= 1 && !textTitle.empty();
    for (Label* label : {title, coins}) {
        if (label == nullptr) continue;
        label->gameObject().SetActive(paid);
        label->font = Services().texts->FontA();
    }
    if (paid) {
        if (title != nullptr) title->text = std::string(textTitle);
        if (coins != nullptr)
            coins->text = "+" + std::to_string(valueBonus) + " " + Services().texts->Text("playCoins");
        // Save is given only the value's name, so the total must be raised before it.
        totalCoin += valueBonus;
        Services().savedValues->Save(SavedValue::coin);
    }
    if (auto* animator = panel->GetComponent<Animator>(); animator != nullptr && !animator->controller.empty())
        animator->Play("TextEffectWinLoseRun");
}

}  // namespace qv
