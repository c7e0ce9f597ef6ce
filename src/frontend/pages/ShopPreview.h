#pragma once

#include "platform/loop/Behaviour.h"

namespace qv {

class GameObject;

// Opens the shop page on its own with the given balances: for preview scenes that show the page without the
// main scene around it.
class ShopPreview final : public Behaviour {
    QV_COMPONENT(ShopPreview)

public:
    GameObject* containShopItem = nullptr;
    int totalCoin = 0;
    int totalKey = 0;
    float totalScore = 0;

    void VisitFields(FieldVisitor& v) override;
    void Start() override;
};

}  // namespace qv
