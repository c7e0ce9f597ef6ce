#pragma once

#include "platform/loop/Behaviour.h"
#include "platform/math/Vector3.h"

namespace qv {

class EffectUpScore;
class GameObject;
class Label;

// The new-best page after a run that beat the stored best: the new best counted up and the hero running in.
class PageHighScore final : public Behaviour {
    QV_COMPONENT(PageHighScore)

public:
    EffectUpScore* textHighScore = nullptr;
    Vector3 pointBeginHero;
    Vector3 pointShowHero;
    Vector3 angleBeginHero;
    float speedMove = 3.0f;
    GameObject* myHero = nullptr;
    Label* textTitleHighScore = nullptr;
    Label* textTapToContinue = nullptr;

    void VisitFields(FieldVisitor& v) override;
    static OperationTable DeclareOperations();
    void Update() override;

    void CallStart();
    void TapToContinue();
    void MovePageOver();
    void ChangeAllLanguage();

private:
    void ShowHero();
};

}  // namespace qv
