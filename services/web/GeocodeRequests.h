#pragma once

#include "web/HttpReply.h"
#include "web/HttpRequest.h"

#include "web/CountryBorders.h"

namespace qv::web {

// Reverse geocoding: GET /maps/api/geocode/xml?latlng=LAT,LNG&sensor=true answers the country at the position.
class GeocodeRequests {
public:
    static constexpr const char* kPath = "/maps/api/geocode/xml";

    explicit GeocodeRequests(const CountryBorders& borders) : borders_(borders) {}

    void Reverse(const HttpRequest& request, HttpReply& response) const;

private:
    const CountryBorders& borders_;
};

}  // namespace qv::web
