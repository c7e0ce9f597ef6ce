/*
 * Collects a cloned chunk's contents into two object lists with matching lists of origin
 * positions, and puts everything back from them on each restart. GetStart has to run before the
 * first Restart, because the resets look up an origin by the index of its object. Restart either
 * does all the work in the call or only arms startReset, typeReset and runReset, which Update then
 * advances by a limited number of steps a frame. Both ways hide the insteads before they start the
 * displays.
 */
#include "track/TerrainInformation.h"

#include "core/Modules.h"
#include "platform/device/Log.h"
#include "platform/object/GameObject.h"
#include "track/HighItemsController.h"

namespace qv {

namespace {
constexpr int kEffectsReduced = 2;
// The values of typeReset. Insteads come first in a spread restart, as they do in an immediate
// one.
constexpr int kPhaseInsteads = 0;
constexpr int kPhaseDisplays = 1;
constexpr std::string_view kObstacle = "BarrierController";
constexpr std::string_view kCollectible = "ItemInformation";
}  // namespace

void TerrainInformation::VisitFields(FieldVisitor& v) {
    v("codeTerrain", codeTerrain);
    v("lengthTerrain", lengthTerrain);
    v("listTerrainRan", listTerrainRan);
    v("percentRan", percentRan, FieldRange::Between(0, 100));
    v("supportMenu", supportMenu);
    v("objectTwoSide", objectTwoSide);
    v("containDisplays", containDisplays);
    v("containInsteads", containInsteads);
    v("coinDisplays", coinDisplays);
    v("coinInsteads", coinInsteads);
    v("listObjectChilds", listObjectChilds);
    v("listDisplays", listDisplays);
    v("listInsteads", listInsteads);
    v("listOriginPointDisplays", listOriginPointDisplays);
    v("listOriginPointInsteads", listOriginPointInsteads);
    v("runReset", runReset);
    v("typeReset", typeReset);
    v("startReset", startReset);
    v("handelPerTime", handelPerTime);
}

void TerrainInformation::AppendChildren(const GameObject* container, std::vector<GameObject*>& into) {
    if (container == nullptr) return;
    for (const auto& child : container->children()) into.push_back(child.get());
}

void TerrainInformation::AppendGroupChildren(const GameObject* groups, std::vector<GameObject*>& into) {
    if (groups == nullptr) return;
    for (const auto& group : groups->children()) AppendChildren(group.get(), into);
}

// Goes by component name, so an object counts as content itself only when it carries one of the
// two directly; its children are not searched.
bool TerrainInformation::IsTrackContent(const GameObject& object) {
    return object.GetComponentByName(kObstacle) != nullptr || object.GetComponentByName(kCollectible) != nullptr;
}

void TerrainInformation::GetStart() {
    // Makes room on the chunk itself for as many children as the controller reports; without a
    // controller the step is skipped.
    if (const HighItemsController* airborne = HighItemsController::OnPoolOthers())
        gameObject().ReserveChildren(airborne->MostLaidAtOnce());
    // The lists are appended to and never cleared here, so a second call would enter every object
    // twice.
    AppendChildren(containDisplays, listDisplays);
    AppendChildren(containInsteads, listInsteads);
    AppendGroupChildren(coinDisplays, listDisplays);
    AppendGroupChildren(coinInsteads, listInsteads);
    // An entry that is content itself becomes one display; any other is taken as a container and
    // gives its direct children. Empty entries are skipped.
    for (GameObject* object : listObjectChilds) {
        if (object == nullptr) continue;
        if (IsTrackContent(*object)) listDisplays.push_back(object);
        else AppendChildren(object, listDisplays);
    }
    // Runs after all gathering, so that origin i belongs to display i. The origin lists must be
    // empty before this.
    for (GameObject* display : listDisplays) {
        listOriginPointDisplays.push_back(display->transform().localPosition());
        // The display stays in the list after the message: restarts still place and show it, but
        // StartDisplay finds nothing to call.
        if (!IsTrackContent(*display)) {
            Log::Error("chunk " + codeTerrain + ": display '" + display->name +
                       "' carries neither an obstacle nor a collectible");
        }
        KeepRoomForPlay(*display);
    }
    for (GameObject* instead : listInsteads) {
        listOriginPointInsteads.push_back(instead->transform().localPosition());
        KeepRoomForPlay(*instead);
    }
}

void TerrainInformation::KeepRoomForPlay(GameObject& content) {
    // A magnet adds its pull to a coin in play and a burst plays under it; room for both is made while the
    // pool is built.
    if (content.GetComponentByName(kCollectible) == nullptr) return;
    content.ReserveComponents(1);
    content.ReserveChildren(1);
}

// The obstacle wins when an object carries both. The cast gives null for a missing component as
// well as for one that is no Behaviour, and the display is then left as it is.
void TerrainInformation::StartDisplay(GameObject& display) {
    Component* content = display.GetComponentByName(kObstacle);
    if (content == nullptr) content = display.GetComponentByName(kCollectible);
    if (auto* behaviour = dynamic_cast<Behaviour*>(content)) behaviour->CallOperation("CallStart");
}

void TerrainInformation::ResetInstead(int index) {
    GameObject& instead = *listInsteads[index];
    instead.transform().SetLocalPosition(listOriginPointInsteads[index]);
    instead.SetActive(false);
}

// Showing comes before StartDisplay, so a display that hides itself while starting stays hidden.
void TerrainInformation::ResetDisplay(int index) {
    GameObject& display = *listDisplays[index];
    display.transform().SetLocalPosition(listOriginPointDisplays[index]);
    display.SetActive(true);
    StartDisplay(display);
}

void TerrainInformation::Restart(bool handleSafe) {
    SetActiveIfSet(objectTwoSide, Modules::reducedEffect != kEffectsReduced);
    // Rewinds to the first instead, so a call during a spread restart begins it again rather than
    // continuing halfway.
    if (handleSafe) {
        runReset = 0;
        typeReset = kPhaseInsteads;
        startReset = true;
        return;
    }
    // Drops a spread restart still under way; Update would otherwise reset objects a second time
    // in later frames.
    startReset = false;
    // Insteads are hidden first, since a starting display may show one and hiding them afterwards
    // would undo that.
    for (int i = 0; i < static_cast<int>(listInsteads.size()); ++i) ResetInstead(i);
    for (int i = 0; i < static_cast<int>(listDisplays.size()); ++i) ResetDisplay(i);
}

// Changing phase costs a step of its own. With 3 insteads, 12 displays and handelPerTime 10, the
// first frame resets 3 insteads, changes phase and resets 6 displays; the second resets the other
// 6 and its seventh step ends the restart.
bool TerrainInformation::StepSpreadRestart() {
    if (typeReset == kPhaseInsteads) {
        if (runReset < static_cast<int>(listInsteads.size())) {
            ResetInstead(runReset++);
        } else {
            typeReset = kPhaseDisplays;
            runReset = 0;
        }
        return true;
    }
    if (runReset >= static_cast<int>(listDisplays.size())) {
        runReset = 0;
        typeReset = kPhaseInsteads;
        startReset = false;
        return false;
    }
    ResetDisplay(runReset++);
    return true;
}

void TerrainInformation::Update() {
    if (!startReset) return;
    for (int step = 0; step < handelPerTime; ++step) {
        if (!StepSpreadRestart()) return;
    }
}

}  // namespace qv
