#pragma once

#include <utility>
#include <vector>

#include "platform/object/Fields.h"
#include "track/TerrainInformation.h"

namespace qv {

// The pooled chunk clones of one scene, one per code and in the order of the codes; an entry is null
// where a code had no template.
struct ListUseTerrain {
    std::vector<TerrainInformation*> listTerrain;

    ListUseTerrain() = default;
    explicit ListUseTerrain(std::vector<TerrainInformation*> chunks) : listTerrain(std::move(chunks)) {}

    void VisitFields(FieldVisitor& v) { v("listTerrain", listTerrain); }
};

}  // namespace qv
