/*
 * Writes one entry of the text table into the Label on the same object each time the object is
 * enabled, and checks at load time that the entry's key exists. Both steps read the shared table
 * in AllLanguages.
 */
#include "frontend/texts/LabelText.h"

#include <algorithm>

#include "frontend/texts/AllLanguages.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Label.h"

namespace qv {

void LabelText::VisitFields(FieldVisitor& v) {
    v("key", key);
    v("fontB", fontB);
}

void LabelText::CheckLoaded(std::vector<std::string>& problems) const {
    // Without a loaded table each key would look missing, so nothing is reported then.
    if (!AllLanguages::IsLoaded()) return;
    const std::vector<std::string> keys = AllLanguages::Keys();
    if (std::find(keys.begin(), keys.end(), key) == keys.end())
        problems.push_back("LabelText: '" + key + "' is no key of the text table");
}

void LabelText::OnEnable() {
    AllLanguages::Show(gameObject().GetComponent<Label>(), key, fontB ? AllLanguages::FontB() : AllLanguages::FontA());
}

}  // namespace qv
