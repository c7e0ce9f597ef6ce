#pragma once

#include "core/ServiceInterfaces.h"

namespace qv {

// Opens the hub's save-me dialog (mesSaveMeBox) and starts its countdown; nothing when the scene has none.
class SaveMeOffer final : public RevivalOffer {
public:
    void ShowSaveMeOffer() override;
};

}  // namespace qv
