#pragma once

#include <string_view>

#include "online/ServiceClient.h"
#include "platform/loop/Behaviour.h"

namespace qv {

// The rivals of a run, loaded at every run start into the hub's fbNameEnemy, fbHighScore and fbAvatarEnemy:
// the country board's players at or above the player's best, in the service's order, or with countryEnemy
// not 1 the social network's friends at or above it.
class FacebookController;

class LoadListEnemy final : public Behaviour {
    QV_COMPONENT(LoadListEnemy)

public:
    bool statusPost = false;

    void VisitFields(FieldVisitor& v) override;
    static OperationTable DeclareOperations();

    void CallStart();
    void PostScoreWorld();
    void PostScoreFBNew();
    void GetScoreFBNew();

    // Appends the rivals of a board reply; a score that is no decimal integer ends the list there.
    static void AddRivals(std::string_view reply);

private:
    Routine PostScore();
    Routine GetScoreCountry();

    ServiceClient client_;
    FacebookController* social_ = nullptr;
};

}  // namespace qv
