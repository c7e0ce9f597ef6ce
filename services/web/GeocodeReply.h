#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "web/CountryBorders.h"

namespace qv::web {

// The reverse-geocoding request and its XML reply, in the shape the game reads: a "status" element, then one
// "result" whose "address_component" carries the country's "short_name" and the "type" "country".
class GeocodeReply {
public:
    struct Position {
        double latitude;
        double longitude;
    };

    // "latitude,longitude" in plain decimal notation (optional minus, digits, optional point and digits),
    // within the ranges of the globe; nothing otherwise.
    static std::optional<Position> ParsePosition(std::string_view latlng);

    static std::string Found(const Country& country);
    static std::string NoResult();
    static std::string InvalidRequest();
};

}  // namespace qv::web
