#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/object/Fields.h"

namespace qv {

// The ordered chunk codes of one scene of the track.
struct ListCodeTerrain {
    std::vector<std::string> listTerrain;

    ListCodeTerrain() = default;
    explicit ListCodeTerrain(std::vector<std::string> codes) : listTerrain(std::move(codes)) {}

    void VisitFields(FieldVisitor& v) { v("listTerrain", listTerrain); }
};

}  // namespace qv
