#include "core/ItemPanels.h"

#include <algorithm>

namespace qv {

std::vector<ItemPanels::Entry>& ItemPanels::Shown() {
    // Room for more panels than there are kinds of item, so showing one takes nothing from the heap.
    static std::vector<Entry> shown = [] {
        std::vector<Entry> room;
        room.reserve(32);
        return room;
    }();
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
