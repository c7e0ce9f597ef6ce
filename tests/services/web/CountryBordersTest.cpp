/*
 * Checks the two halves of answering which country a position lies in: the lookup in the border
 * data, and the text that goes in and out around it. The lookup tests read the installed border
 * file through one shared instance. The reply tests need no file, as they only parse a position or
 * build the XML.
 */
#include "web/CountryBorders.h"
#include "web/GeocodeReply.h"

#include <gtest/gtest.h>

namespace qv::web {
namespace {

// The file is read on the first call and kept for the later tests in the process. If loading
// throws, the static stays uninitialised and the next call tries again.
const CountryBorders& Borders() {
    static const CountryBorders borders = CountryBorders::Load("/usr/share/gmt-dcw/dcw-gmt.nc");
    return borders;
}

struct Place {
    double latitude;
    double longitude;
    const char* code;  // null at sea
    const char* what;
};

TEST(CountryBordersTest, PlacesPositionsInTheirCountries) {
    // Latitude comes first. Maseru and the Vatican lie in holes of a surrounding country, so
    // testing outer rings alone would give the wrong answer. Fiji and Chukotka check that
    // longitudes match on both sides of the date line.
    const Place places[] = {
        {10.5, 106.25, "VN", "the Mekong delta"},
        {21.03, 105.85, "VN", "Hanoi"},
        {48.86, 2.35, "FR", "Paris"},
        {-29.31, 27.48, "LS", "Maseru, inside South Africa's outer ring"},
        {-26.2, 28.05, "ZA", "Johannesburg"},
        {41.9035, 12.452, "VA", "the Vatican, inside Rome"},
        {-17.8, 178.0, "FJ", "Fiji, stored past the date line"},
        {65.0, -175.0, "RU", "Chukotka, west of the date line"},
        {61.2, -149.9, "US", "Anchorage"},
        {-33.87, 151.21, "AU", "Sydney"},
        {35.68, 139.69, "JP", "Tokyo"},
        {0.0, -30.0, nullptr, "the Atlantic"},
        {15.0, 112.0, nullptr, "the South China Sea"},
        {-40.0, -120.0, nullptr, "the Pacific"},
    };
    for (const Place& place : places) {
        const std::optional<Country> country = Borders().At(place.latitude, place.longitude);
        if (place.code) {
            // Stops the test here, since the next line dereferences the result.
            ASSERT_TRUE(country) << place.what;
            EXPECT_EQ(country->code, place.code) << place.what;
        } else {
            // The message is evaluated only when the check fails, which is when there is a country
            // to read the code from.
            EXPECT_FALSE(country) << place.what << " gave " << country->code;
        }
    }
}

TEST(CountryBordersTest, KnowsTheCountriesByName) {
    EXPECT_GT(Borders().CountryCount(), 240u);
    EXPECT_EQ(Borders().At(10.5, 106.25)->name, "Viet Nam");
}

TEST(CountryBordersTest, AMissingFileIsAnError) {
    EXPECT_THROW(CountryBorders::Load("/nonexistent/dcw.nc"), std::runtime_error);
}

TEST(GeocodeReplyTest, PositionsArePlainDecimalsOnTheGlobe) {
    // The limits themselves are valid, so "90,180" passes and "90.1,0" does not. Exponents, "nan"
    // and a leading space are refused although common number parsers accept them.
    const std::pair<const char*, bool> cases[] = {
        {"10.5,106.25", true},  {"-33.8688,151.2093", true},
        {"0,0", true},          {"90,180", true},
        {"90.1,0", false},      {"0,-180.5", false},
        {"1e1,2", false},       {"10.5", false},
        {"10.5;106.25", false}, {"10.5,106.25,1", false},
        {"nan,1", false},       {",", false},
        {"1.2.3,4", false},     {"-,4", false},
        {" 1,2", false},
    };
    for (const auto& [latlng, valid] : cases)
        EXPECT_EQ(GeocodeReply::ParsePosition(latlng).has_value(), valid) << latlng;
    const auto position = GeocodeReply::ParsePosition("10.5,106.25");
    EXPECT_DOUBLE_EQ(position->latitude, 10.5);
    EXPECT_DOUBLE_EQ(position->longitude, 106.25);
}

TEST(GeocodeReplyTest, RepliesInTheShapeTheGameReads) {
    const std::string found = GeocodeReply::Found({"VN", "Viet Nam"});
    EXPECT_NE(found.find("<status>OK</status>"), std::string::npos);
    const std::size_t component = found.find("<address_component>");
    ASSERT_NE(component, std::string::npos);
    // A failed find gives npos, the largest value, so a missing result element fails this
    // comparison.
    EXPECT_LT(found.find("<result>"), component);
    EXPECT_LT(component, found.find("<short_name>VN</short_name>"));
    // The search for the type starts at the component, so a country type standing earlier in the
    // reply cannot satisfy it.
    EXPECT_LT(found.find("<short_name>VN</short_name>"), found.find("<type>country</type>", component));
    // Markup characters are escaped, while the accented letter and the apostrophe pass unchanged.
    EXPECT_NE(GeocodeReply::Found({"CI", "Côte d'Ivoire & <co>"}).find("Côte d'Ivoire &amp; &lt;co&gt;"),
              std::string::npos);
    EXPECT_NE(GeocodeReply::NoResult().find("<status>ZERO_RESULTS</status>"), std::string::npos);
    EXPECT_EQ(GeocodeReply::NoResult().find("<result>"), std::string::npos);
}

}  // namespace
}  // namespace qv::web
