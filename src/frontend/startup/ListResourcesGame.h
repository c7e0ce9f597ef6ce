#pragma once

#include <string>
#include <vector>

#include "platform/loop/Behaviour.h"

namespace qv {

class Label;

// The loading scene's resources: the per-language flags and fonts for the text table, the placeholder
// avatar for the hub, and the "Wait a moment..." label, filled once the language is known.
class ListResourcesGame final : public Behaviour {
    QV_COMPONENT(ListResourcesGame)

public:
    std::vector<std::string> listIconLang;
    std::vector<std::string> listFontLangA;
    std::vector<std::string> listFontLangB;
    std::string iconAvatarNull;
    Label* textWaitAMoment = nullptr;

    void VisitFields(FieldVisitor& v) override;
    void Start() override;
};

}  // namespace qv
