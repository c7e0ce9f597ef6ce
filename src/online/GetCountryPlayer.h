#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "online/ServiceClient.h"
#include "platform/loop/Behaviour.h"

namespace qv {

// Decides the player's country code under "CodeCountry" (scrambled): at once a guess from the device
// language, then, when location is allowed, the country of the device's position from the reverse geocoder.
class GetCountryPlayer final : public Behaviour {
    QV_COMPONENT(GetCountryPlayer)

public:
    static constexpr int kLocationCountdown = 20;

    std::string nameVarCodeCountry = "CodeCountry";

    void VisitFields(FieldVisitor& v) override;
    void Start() override;

    // The language-to-code table's answer for a device language.
    static std::string ToCountryCode(std::string_view deviceLanguage);
    // The geocoder address of a position: base + "/maps/api/geocode/xml?latlng=LAT,LNG&sensor=true".
    static std::string GeocodeAddress(std::string_view base, float latitude, float longitude);
    // The short name of the first address component typed "country" of the first result, when the status is OK.
    static std::optional<std::string> CountryOfReply(std::string_view reply);
    // A number in plain decimal notation, up to seven significant digits.
    static std::string PlainDecimal(float value);

private:
    Routine getGeographicalCoordinatesCoroutine();

    ServiceClient client_;
};

}  // namespace qv
