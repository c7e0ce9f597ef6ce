#pragma once

#include "core/ServiceInterfaces.h"

namespace qv {

// The hub's saves, written through the player's saved progress.
class SavedProgressService final : public SavedValues {
public:
    void Save(SavedValue value) override;
};

}  // namespace qv
