#pragma once

#include "core/ServiceInterfaces.h"

namespace qv {

// The texts the run's dialogs show, in English; any other key is shown as it is.
class EnglishTexts final : public TextService {
public:
    std::string Text(std::string_view key) override;
};

}  // namespace qv
