/*
 * Forwards interface text lookups to AllLanguages through the TextService interface.
 */
#include "frontend/texts/TableTexts.h"

#include "frontend/texts/AllLanguages.h"

namespace qv {

std::string TableTexts::Text(std::string_view key) { return AllLanguages::Text(key); }

}  // namespace qv
