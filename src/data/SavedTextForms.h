#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/device/DateTime.h"

namespace qv {

// The text forms of saved values.
struct SavedTextForms {
    static std::string IntegerText(int value);
    // The value rounded to the nearest integer, halves to even.
    static std::string CountText(float value);
    // round(value x 1000), so -12.345 is "-12345".
    static std::string ThousandthsText(float value);
    static float ParseThousandths(std::string_view text);

    // Entries joined with ";" and split on it with empty entries kept.
    static std::string ListText(const std::vector<std::string>& entries);
    static std::vector<std::string> SplitList(std::string_view text);

    // "day;month;year" with no padding.
    static std::string DateText(const DateTime& date);
};

}  // namespace qv
