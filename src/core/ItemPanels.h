#pragma once

#include <vector>

#include "core/TypeItems.h"

namespace qv {

// The power-ups whose countdown panels are up now: each panel says when it comes and goes, so the hub,
// the hero and the power-ups can ask without knowing the panels.
class ItemPanels {
public:
    static void Add(const void* panel, TypeItems item);
    static void Remove(const void* panel);
    static bool IsShown(TypeItems item);
    static std::size_t Count();

private:
    struct Entry {
        const void* panel;
        TypeItems item;
    };
    static std::vector<Entry>& Shown();
};

}  // namespace qv
