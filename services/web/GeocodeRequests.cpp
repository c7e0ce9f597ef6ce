/*
 * Answers a geocoding request by parsing the position, looking it up in the borders and writing
 * the matching XML.
 */
#include "web/GeocodeRequests.h"

#include "web/GeocodeReply.h"
#include "web/ServiceReply.h"

namespace qv::web {
namespace {

constexpr const char* kXml = "application/xml; charset=utf-8";

}  // namespace

void GeocodeRequests::Reverse(const httplib::Request& request, httplib::Response& response) const {
    const std::optional<GeocodeReply::Position> position =
        request.has_param("latlng") ? GeocodeReply::ParsePosition(request.get_param_value("latlng")) : std::nullopt;
    // A missing parameter and a malformed one end here alike, with the reason in a header and the
    // XML status in the body.
    if (!position) {
        response.status = 400;
        response.set_header(ServiceReply::kRefusalHeader, "latlng is not a position");
        response.set_content(GeocodeReply::InvalidRequest(), kXml);
        return;
    }
    const std::optional<Country> country = borders_.At(position->latitude, position->longitude);
    // A position in no country is a normal answer, so the HTTP status is not changed.
    response.set_content(country ? GeocodeReply::Found(*country) : GeocodeReply::NoResult(), kXml);
}

}  // namespace qv::web
