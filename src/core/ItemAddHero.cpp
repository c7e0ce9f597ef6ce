#include "core/ItemAddHero.h"

#include <algorithm>

#include "platform/object/ComponentRegistry.h"

namespace qv {

QV_REGISTER_COMPONENT(ItemAddHero);

const SetupItemBody* ItemAddHero::RecordFor(std::string_view codeBody) const {
    const auto found = std::find_if(setupItem.begin(), setupItem.end(),
                                    [codeBody](const SetupItemBody& record) { return record.codeBody == codeBody; });
    return found != setupItem.end() ? &*found : nullptr;
}

}  // namespace qv
