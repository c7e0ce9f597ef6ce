#pragma once

#include <string>
#include <vector>

#include "core/ListMissionsClass.h"
#include "platform/loop/Behaviour.h"

namespace qv {

class Label;

// The start-up resources: the per-language flags and fonts for the text table, the pictures of the hub
// (rewards, mission items, the item bar's consumables, the placeholder avatar) and the "Wait a moment..."
// label, filled once the language is known. A list or picture left empty keeps what was handed over
// before, so a scene may carry only some of them.
class ListResourcesGame final : public Behaviour {
    QV_COMPONENT(ListResourcesGame)

public:
    std::vector<std::string> listIconLang;
    std::vector<std::string> listFontLangA;
    std::vector<std::string> listFontLangB;
    std::vector<std::string> listIconBonus;
    std::vector<ListMissionsClass> listMissions;
    std::vector<ListChallengeClass> listChallenge;
    std::string iconHeadStart;
    std::string iconScoreBooster;
    std::string iconAvatarNull;
    Label* textWaitAMoment = nullptr;

    void VisitFields(FieldVisitor& v) override;
    // The pictures and fonts are handed over before any Start of the scene asks for them.
    void Awake() override;
    void Start() override;
};

}  // namespace qv
