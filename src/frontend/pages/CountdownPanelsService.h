#pragma once

#include "core/ServiceInterfaces.h"

namespace qv {

class GameObject;
class PanelShowUseItem;

// The countdown panels of the timed power-ups as the hub, the hero and the power-ups reach them: one panel per
// running power-up, taken from the pool into the first free slot and restarted when its power-up is caught
// again.
class CountdownPanelsService final : public CountdownPanels {
public:
    bool IsItemPanelShown(TypeItems item) override;
    void SetPanelShowItem(TypeItems item, std::string_view icon) override;
    void PreparePanels() override;
    void RemovePanels(TypeItems item) override;
    // Every panel up, closing ones included.
    std::vector<CountdownPanelState> ShownPanels() override;

    // The countdown panel of that item, or nullptr.
    static PanelShowUseItem* FindPanel(TypeItems item);

private:
    static int ChooseSlot();
    static GameObject& CreatePanel(int slot);
    static void FillPanel(GameObject& panel, TypeItems item, std::string_view icon);
};

}  // namespace qv
