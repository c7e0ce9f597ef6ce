#pragma once

#include "core/ServiceInterfaces.h"

namespace qv {

// The interface texts of the text table, in the current language.
class TableTexts final : public TextService {
public:
    std::string Text(std::string_view key) override;
    std::string FontA() override;
};

}  // namespace qv
