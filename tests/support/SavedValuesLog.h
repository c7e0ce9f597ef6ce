#pragma once

#include <algorithm>
#include <vector>

#include "core/NullServices.h"

namespace qv::testing {

// Notes every value the hub asks to save, in order.
class SavedValuesLog final : public NoSavedValues {
public:
    void Save(SavedValue value) override { saved.push_back(value); }
    long Count(SavedValue value) const { return std::count(saved.begin(), saved.end(), value); }

    std::vector<SavedValue> saved;
};

}  // namespace qv::testing
