/*
 * Publishes the page object and coin balance through Modules, then invokes the page's CallStart;
 * without a page object it logs an error and leaves Modules untouched.
 */
#include "frontend/pages/PageHeroPreview.h"

#include "core/Modules.h"
#include "frontend/pages/PageSwitch.h"
#include "platform/device/Log.h"

namespace qv {

void PageHeroPreview::VisitFields(FieldVisitor& v) {
    v("containHeroConstruct", containHeroConstruct);
    v("coinPlayer", coinPlayer);
}

void PageHeroPreview::Start() {
    if (containHeroConstruct == nullptr) {
        Log::Error("PageHeroPreview needs its containHeroConstruct");
        return;
    }
    // Set first, so both values are in place when CallStart runs.
    Modules::containHeroConstruct = containHeroConstruct;
    Modules::totalCoin = coinPlayer;
    PageSwitch::Call(containHeroConstruct, "MainCamera", "CallStart");
}

}  // namespace qv
