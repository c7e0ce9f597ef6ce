#pragma once

#include <string>

#include "platform/loop/Behaviour.h"

namespace qv {

class Label;
class UiImage;

// An upgrade row of the shop: the price of the next level and a bar filled to the level reached.
class UpgradesController final : public Behaviour {
    QV_COMPONENT(UpgradesController)

public:
    int codeItem = 0;
    UiImage* progressBox = nullptr;
    Label* textCost = nullptr;
    Label* textNote = nullptr;
    float maxCost = 256000;  // replaced on waking by the catalog's cap

    void VisitFields(FieldVisitor& v) override;
    static OperationTable DeclareOperations();
    void Awake() override;

    void LoadDataNow();

    // min(basePrice × 2^(level+1), maxCost) as a float, in its plain decimal text ("256000").
    static float Price(int level, int basePrice, float maxCost);
    static std::string PriceText(float price);
};

}  // namespace qv
