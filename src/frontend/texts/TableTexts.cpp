/*
 * Forwards the TextService calls to the static AllLanguages table and returns copies of its
 * strings.
 */
#include "frontend/texts/TableTexts.h"

#include "frontend/texts/AllLanguages.h"

namespace qv {

std::string TableTexts::Text(std::string_view key) { return AllLanguages::Text(key); }

std::string TableTexts::FontA() { return AllLanguages::FontA(); }

}  // namespace qv
