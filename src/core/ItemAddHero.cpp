/*
 * Finds a body type's placement by linear search; the first match wins, and null means none.
 */
#include "core/ItemAddHero.h"

#include <algorithm>

namespace qv {

const SetupItemBody* ItemAddHero::RecordFor(std::string_view codeBody) const {
    const auto found = std::find_if(setupItem.begin(), setupItem.end(),
                                    [codeBody](const SetupItemBody& record) { return record.codeBody == codeBody; });
    // Points into setupItem, so it is valid just until that vector changes.
    return found != setupItem.end() ? &*found : nullptr;
}

}  // namespace qv
