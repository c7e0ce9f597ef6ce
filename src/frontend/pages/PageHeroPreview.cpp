/*
 * Hands PreviewOpening::Open the scene's hero page, the matching Modules field, an error text and
 * a callback that sets the coin balance from coinPlayer.
 */
#include "frontend/pages/PageHeroPreview.h"

#include "core/Modules.h"
#include "frontend/pages/PreviewOpening.h"

namespace qv {

void PageHeroPreview::VisitFields(FieldVisitor& v) {
    v("containHeroConstruct", containHeroConstruct);
    v("coinPlayer", coinPlayer);
}

void PageHeroPreview::Start() {
    PreviewOpening::Open(containHeroConstruct, Modules::containHeroConstruct,
                         "PageHeroPreview needs its containHeroConstruct", [this] { Modules::totalCoin = coinPlayer; });
}

}  // namespace qv
