/*
 * Settles the player's country code in two steps. Start saves a guess from the device language
 * when no known code is stored. If location is allowed, a coroutine then waits for a position,
 * asks the geocoder about it and overwrites the stored code with the country found. A failure on
 * that way ends the coroutine and leaves the stored code as it was.
 */
#include "online/GetCountryPlayer.h"

#include <charconv>
#include <cmath>

#include "data/CountryCodes.h"
#include "data/SaveLoadData.h"
#include "online/OnlineSettings.h"
#include "platform/device/DeviceLanguage.h"
#include "platform/device/LocationService.h"
#include "platform/net/XmlDocument.h"

namespace qv {

namespace {
constexpr int kSignificantDigits = 7;
constexpr float kGeocoderPollSeconds = 0.1f;

// The short name last seen when the first "address_component" typed "country" ends, walking the result in order.
std::optional<std::string> CountryOfResult(const XmlNode& result) {
    std::optional<std::string> candidate;
    for (const XmlNode& component : result.ChildNodes()) {
        if (component.Name() != "address_component") continue;
        bool isCountry = false;
        // The component is read to its end before the decision, since "type" may stand before
        // "short_name" and may occur more than once.
        for (const XmlNode& part : component.ChildNodes()) {
            if (part.Name() == "short_name") candidate = part.FirstChild().Value();
            else if (part.Name() == "type" && part.FirstChild().Value() == "country") isCountry = true;
        }
        if (isCountry) return candidate;
    }
    return std::nullopt;
}
}  // namespace

void GetCountryPlayer::VisitFields(FieldVisitor& v) { v("nameVarCodeCountry", nameVarCodeCountry); }

std::string GetCountryPlayer::ToCountryCode(std::string_view deviceLanguage) {
    return CountryCodes::ToCountryCode(deviceLanguage);
}

void GetCountryPlayer::Start() {
    const std::string stored = SaveLoadData::LoadData(nameVarCodeCountry, true);
    // A known code is not replaced by the guess, as it may come from an earlier position.
    if (stored.empty() || stored == CountryCodes::kUnknown)
        SaveLoadData::SaveData(nameVarCodeCountry, ToCountryCode(DeviceLanguage::Code()), true);
    if (LocationService::Current().IsEnabledByUser()) StartCoroutine(getGeographicalCoordinatesCoroutine());
}

Routine GetCountryPlayer::getGeographicalCoordinatesCoroutine() {
    LocationService& location = LocationService::Current();
    location.Start();
    int countdown = kLocationCountdown;
    while (location.status() == LocationService::Status::initializing && countdown >= 1) {
        co_await WaitForSeconds(1);
        --countdown;
    }
    // Each wait takes one from the countdown of 20. A position ready after the 19th wait leaves 1
    // and is used; after the 20th the countdown is 0 and the attempt ends.
    if (countdown < 1 || location.status() == LocationService::Status::failed) {
        location.Stop();
        co_return;
    }
    const GeoPosition position = location.LastPosition();
    location.Stop();
    const auto request =
        client_.Get(GeocodeAddress(OnlineSettings::geocoderUrl, position.latitude, position.longitude));
    co_await client_.WaitPolled(*request, kGeocoderPollSeconds);
    if (!request->Error().empty()) co_return;
    if (const std::optional<std::string> code = CountryOfReply(request->Text()); code && !code->empty())
        SaveLoadData::SaveData(nameVarCodeCountry, *code, true);
}

std::optional<std::string> GetCountryPlayer::CountryOfReply(std::string_view reply) {
    XmlDocument document;
    if (!document.LoadXml(reply)) return std::nullopt;
    const XmlNode status = document.FirstElementByTagName("status");
    if (!status || status.FirstChild().Value() != "OK") return std::nullopt;
    const XmlNode result = document.FirstElementByTagName("result");
    if (!result) return std::nullopt;
    return CountryOfResult(result);
}

// The base must come without a trailing slash, as the path brings its own.
std::string GetCountryPlayer::GeocodeAddress(std::string_view base, float latitude, float longitude) {
    return std::string(base) + "/maps/api/geocode/xml?latlng=" + PlainDecimal(latitude) + "," +
           PlainDecimal(longitude) + "&sensor=true";
}

std::string GetCountryPlayer::PlainDecimal(float value) {
    // log10 of zero is minus infinity, which has no int value, so zero leaves before the exponent
    // is computed.
    if (value == 0 || !std::isfinite(value)) return "0";
    const int exponent = static_cast<int>(std::floor(std::log10(std::fabs(value))));
    // For 123.456 the exponent is 2, so 4 decimals give "123.4560", trimmed below to "123.456".
    // For 0.25 it is -1, which gives 7 decimals. From one million up there are none.
    const int decimals = std::max(0, kSignificantDigits - 1 - exponent);
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    std::string text(buffer, written.ptr);
    // Without a point the zeros belong to the number: 1000000 must not shrink to 1.
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    return text;
}

}  // namespace qv
