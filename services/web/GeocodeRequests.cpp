/*
 * Answers a reverse-geocoding request by parsing the position, asking the borders for a country
 * and writing the XML reply.
 */
#include "web/GeocodeRequests.h"

#include "web/GeocodeReply.h"
#include "web/ServiceReply.h"

namespace qv::web {
namespace {

constexpr const char* kXml = "application/xml; charset=utf-8";

}  // namespace

void GeocodeRequests::Reverse(const HttpRequest& request, HttpReply& response) const {
    const std::optional<std::string_view> latlng = request.Query("latlng");
    const std::optional<GeocodeReply::Position> position = latlng ? GeocodeReply::ParsePosition(*latlng) : std::nullopt;
    // A missing parameter and a malformed one end in the same refusal.
    if (!position) {
        response.status = 400;
        response.SetHeader(ServiceReply::kRefusalHeader, "latlng is not a position");
        response.contentType = kXml;
        response.body = GeocodeReply::InvalidRequest();
        return;
    }
    const std::optional<Country> country = borders_.At(position->latitude, position->longitude);
    response.contentType = kXml;
    // Finding no country is not an error: the HTTP status stays as it was, and only the XML status
    // tells.
    response.body = country ? GeocodeReply::Found(*country) : GeocodeReply::NoResult();
}

}  // namespace qv::web
