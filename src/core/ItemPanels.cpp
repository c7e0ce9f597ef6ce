/*
 * Keeps one program-wide list of panel and item pairs, keyed by a panel address that is compared
 * but not dereferenced. Add drops the panel's older entry first, so a panel counts once, while two
 * panels may share an item.
 */
#include "core/ItemPanels.h"

#include <algorithm>

namespace qv {

std::vector<ItemPanels::Entry>& ItemPanels::Shown() {
    static std::vector<Entry> shown;
    return shown;
}

void ItemPanels::Add(const void* panel, TypeItems item) {
    Remove(panel);
    Shown().push_back({panel, item});
}

void ItemPanels::Remove(const void* panel) {
    std::erase_if(Shown(), [panel](const Entry& entry) { return entry.panel == panel; });
}

bool ItemPanels::IsShown(TypeItems item) {
    return std::any_of(Shown().begin(), Shown().end(), [item](const Entry& entry) { return entry.item == item; });
}

std::size_t ItemPanels::Count() { return Shown().size(); }

}  // namespace qv
