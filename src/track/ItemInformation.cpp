/*
 * Decides whether a collectible appears where it has been placed, and runs it while it is out.
 * CallStart checks the game state and rolls percentShow; a refused item is hidden, and a failed
 * roll brings in objectOther instead. Coins and height items then start with their children
 * hidden, and FixedUpdate reveals them when they come into range. Challenge and mission items take
 * their model from shared lists in Modules. startNow marks a started item, checkShowItems one
 * still waiting to be revealed.
 */
#include "track/ItemInformation.h"

#include <algorithm>
#include <string>

#include "core/Modules.h"
#include "platform/device/Log.h"
#include "platform/loop/Random.h"
#include "platform/loop/Time.h"
#include "platform/object/GameObject.h"
#include "platform/object/Instantiate.h"
#include "track/HighItemsController.h"
#include "track/MoveToMagnet.h"

namespace qv {

namespace {
constexpr std::string_view kObstacle = "BarrierController";
constexpr int kEffectsReduced = 2;

bool StartBehaviour(GameObject& object, std::string_view typeName) {
    auto* behaviour = dynamic_cast<Behaviour*>(object.GetComponentByName(typeName));
    // False means that the object has no such behaviour, which lets ShowOther try the next kind;
    // it does not tell whether a started one stayed visible.
    if (behaviour == nullptr) return false;
    behaviour->CallOperation("CallStart");
    return true;
}

bool FlyingHigh() { return Modules::useRocket || Modules::useCable; }
}  // namespace

void ItemInformation::VisitFields(FieldVisitor& v) {
    v("typeItem", typeItem);
    v("percentShow", percentShow);
    v("objectOther", objectOther);
    v("pointFllow", pointFllow);
    v("meshShow", meshShow);
    v("speedRotate", speedRotate);
    v("heightItem", heightItem);
    v("valueText", valueText);
    v("indexText", indexText);
    v("checkShowItems", checkShowItems);
    v("startNow", startNow);
}

OperationTable ItemInformation::DeclareOperations() {
    return OperationTable::Of<ItemInformation>({
        {"CallStart", &ItemInformation::CallStart},
        {"ResetItem", &ItemInformation::ResetItem},
    });
}

bool ItemInformation::PlacementAllowed() const {
    if (Modules::gameGuide == "YES") return false;
    const float z = transform().position().z;
    switch (Modules::statusGame) {
        case StatusGame::play:
            break;
        case StatusGame::bonusEffect:
            // While useBonus is set the position does not matter; otherwise the rule of the menu
            // and start states applies.
            if (!Modules::useBonus && z <= Modules::rangeTakeOff) return false;
            break;
        case StatusGame::menu:
        case StatusGame::start:
        case StatusGame::flyScene:
            if (z <= Modules::rangeTakeOff) return false;
            break;
        default:
            return false;
    }
    if (FlyingHigh() && !heightItem) return false;
    if (typeItem == TypeItems::missions && Modules::dataMissionsUse.empty()) return false;
    if (typeItem == TypeItems::challenge && Modules::dataChallengeUse.empty()) return false;
    return true;
}

void ItemInformation::ShowOther() {
    if (objectOther == nullptr) return;
    objectOther->SetActive(true);
    // The tests stop at the first hit. An object with neither behaviour is treated as a group
    // whose children are shown and started one by one.
    if (StartBehaviour(*objectOther, kObstacle) || StartBehaviour(*objectOther, kTypeName)) return;
    for (const auto& child : objectOther->children()) {
        child->SetActive(true);
        StartBehaviour(*child, kTypeName);
    }
}

void ItemInformation::HideChildren() {
    // The item itself stays active so that its FixedUpdate keeps running and can reveal the
    // children later.
    for (const auto& child : gameObject().children()) child->SetActive(false);
    checkShowItems = true;
}

void ItemInformation::CallStart() {
    if (!PlacementAllowed()) {
        gameObject().SetActive(false);
        return;
    }
    // With percentShow 30 the rolls 0 to 29 keep the item and 30 to 99 give way to objectOther.
    if (Random::Range(0, 100) >= percentShow) {
        ShowOther();
        gameObject().SetActive(false);
        return;
    }
    if (typeItem == TypeItems::coin || heightItem) HideChildren();
    if (typeItem == TypeItems::challenge) ShowNextLetter();
    if (typeItem == TypeItems::missions) ShowMissionModel();
    startNow = true;
}

void ItemInformation::ShowNextLetter() {
    // The count of collected letters serves as the index of the next one: with 2 collected it is
    // the third. With none left, letter stays at the end and the item is hidden.
    const std::size_t next = Modules::listTextColect.size();
    const auto& letters = Modules::listChallenge;
    auto letter = letters.end();
    if (next < Modules::listTextRequire.size()) {
        valueText = Modules::listTextRequire[next];
        indexText = static_cast<int>(next);
        letter = std::find_if(letters.begin(), letters.end(),
                              [this](const ListChallengeClass& entry) { return entry.value == valueText; });
    }
    if (letter == letters.end() || letter->model == nullptr) {
        gameObject().SetActive(false);
        return;
    }
    ReplaceMesh(*letter->model);
}

void ItemInformation::ShowMissionModel() {
    const auto& missions = Modules::listMissions;
    const int index = Modules::indexItemMissions;
    GameObject* model = index >= 0 && index < static_cast<int>(missions.size()) ? missions[index].model : nullptr;
    if (model == nullptr) {
        Log::Error("mission item: listMissions has no model at " + std::to_string(index));
        gameObject().SetActive(false);
        return;
    }
    ReplaceMesh(*model);
}

void ItemInformation::ReplaceMesh(const GameObject& model) {
    // An item can be started many times, so the former model goes first; otherwise models would
    // pile up under it.
    if (meshShow != nullptr) GameObject::Destroy(meshShow);
    meshShow = &Instantiate(model, &transform());
    meshShow->transform().SetLocalPosition({0, 0, 0});
    meshShow->transform().SetLocalRotation(Quaternion::identity());
    meshShow->SetActive(true);
}

void ItemInformation::ResetItem() {
    startNow = false;
    if (meshShow != nullptr) meshShow->transform().SetLocalRotation(Quaternion::identity());
}

bool ItemInformation::VisibleShown() const {
    const auto& children = gameObject().children();
    // The first child stands for all, since hiding and revealing switch the children together.
    return !children.empty() && children.front()->activeSelf();
}

void ItemInformation::FixedUpdate() {
    if (!startNow) return;
    if (meshShow != nullptr && meshShow->activeInHierarchy())
        meshShow->transform().Rotate({0, speedRotate * Time::deltaTime, 0});
    if (Modules::statusGame == StatusGame::play && transform().position().z <= -Modules::rangeHireBack) {
        gameObject().SetActive(false);
        return;
    }
    if (typeItem == TypeItems::coin || heightItem) UpdateShowItems();
}

bool ItemInformation::RevealAllowed() const {
    if (!checkShowItems || gameObject().GetComponent<MoveToMagnet>() != nullptr) return false;
    // Height items appear in all three kinds of flight, other coins on foot and on the trampoline
    // but not with rocket or cable.
    if (heightItem) {
        if (!Modules::useJumper && !FlyingHigh()) return false;
    } else if (FlyingHigh()) {
        return false;
    }
    const float z = transform().position().z;
    const float heroZ = Modules::mainCharacter != nullptr ? Modules::mainCharacter->transform().position().z : 0;
    // With the hero at 0 and a rangeShowCoin of 40, z 40 and 1 pass while 41 and 0 do not, so an
    // item already passed stays hidden.
    return z > heroZ && z <= Modules::rangeShowCoin;
}

void ItemInformation::UpdateShowItems() {
    if (!RevealAllowed()) return;
    if (Modules::reducedEffect < kEffectsReduced && Modules::statusGame == StatusGame::play) {
        // The burst becomes a child of this item, so it is attached before the loop walks the
        // children, not during it.
        if (HighItemsController* pool = HighItemsController::OnPoolOthers()) pool->PlayEffectCoin(gameObject());
    }
    for (const auto& child : gameObject().children()) child->SetActive(true);
    checkShowItems = false;
}

}  // namespace qv
