/*
 * Checks how the player's country code is chosen and saved, using the loopback geocoder in place
 * of the real one. The code is first guessed from the device language, and a fixed position then
 * sends a request whose reply overwrites the guess. The address and reply helpers are also called
 * directly, without a launch. The language and position overrides are static, so they are cleared
 * after each test.
 */
#include "online/OnlineFixture.h"

#include "online/GetCountryPlayer.h"
#include "platform/device/DeviceLanguage.h"
#include "platform/device/LocationService.h"
#include "platform/object/GameObject.h"

namespace qv::testing {
namespace {

constexpr const char* kVietnamReply =
    "<?xml version=\"1.0\"?><GeocodeResponse><status>OK</status><result>"
    "<address_component><long_name>Street</long_name><short_name>X</short_name><type>route</type>"
    "</address_component><address_component><long_name>Viet Nam</long_name><short_name>VN</short_name>"
    "<type>country</type><type>political</type></address_component></result></GeocodeResponse>";

class CountryTest : public OnlineFixture {
protected:
    void SetUp() override {
        OnlineFixture::SetUp();
        // GeocodeAddress appends /maps/api/geocode/xml to this base, which is the path the
        // fixture's server answers.
        OnlineSettings::geocoderUrl = server.Url("");
    }
    void TearDown() override {
        DeviceLanguage::SetOverride(std::nullopt);
        LocationService::SetFixedPosition(std::nullopt);
        OnlineFixture::TearDown();
    }
    static std::string Stored() { return SaveLoadData::LoadData("CodeCountry", true); }
    // One tick is enough for the guess to be saved, so callers read Stored() straight afterwards.
    void Launch() {
        GameObject::Create("Country").AddComponent<GetCountryPlayer>();
        engine.Tick(0.02f);
    }
};

TEST_F(CountryTest, TheFirstLaunchGuessesFromTheLanguageAndKeepsAStoredCode) {
    struct Case {
        const char* language;
        const char* stored;
        const char* expected;
    };
    // Only a real stored code survives: empty text and the word Null both count as no code, so
    // "Null" under "en" becomes US while VN stays. A language without a country, "xx", stores
    // Null.
    const Case cases[] = {{"en", "", "US"}, {"xx", "", "Null"}, {"en", "Null", "US"}, {"en", "VN", "VN"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " over '" + c.stored + "'");
        SaveLoadData::SaveData("CodeCountry", c.stored, true);
        DeviceLanguage::SetOverride(c.language);
        Launch();
        EXPECT_EQ(Stored(), c.expected);
    }
}

TEST_F(CountryTest, TheGeocoderAddressWritesPlainDecimals) {
    EXPECT_EQ(GetCountryPlayer::GeocodeAddress("http://geo", 10.5f, 106.25f),
              "http://geo/maps/api/geocode/xml?latlng=10.5,106.25&sensor=true");
    // The digits carry no float noise, and a small value keeps its leading zeros instead of
    // switching to an exponent.
    EXPECT_EQ(GetCountryPlayer::PlainDecimal(-33.8688f), "-33.8688");
    EXPECT_EQ(GetCountryPlayer::PlainDecimal(0.0001234567f), "0.0001234567");
}

TEST_F(CountryTest, TheCountryComponentOfTheFirstResultIsStored) {
    // The reply lists a route component, X, before the country, so the component must be picked by
    // its type and not by its position.
    EXPECT_EQ(GetCountryPlayer::CountryOfReply(kVietnamReply), "VN");
    // No value comes back for a status other than OK, for a result without a country component, or
    // for text that is not XML.
    EXPECT_EQ(GetCountryPlayer::CountryOfReply("<r><status>ZERO_RESULTS</status></r>"), std::nullopt);
    EXPECT_EQ(GetCountryPlayer::CountryOfReply("<r><status>OK</status><result><address_component><short_name>X"
                                               "</short_name><type>route</type></address_component></result></r>"),
              std::nullopt);
    EXPECT_EQ(GetCountryPlayer::CountryOfReply("not xml <"), std::nullopt);
}

TEST_F(CountryTest, APositionFromTheSettingsReplacesTheGuessWithTheGeocodersCountry) {
    DeviceLanguage::SetOverride("en");
    // Both numbers are exact in binary, so the query text can be compared literally below.
    LocationService::SetFixedPosition(GeoPosition{10.5f, 106.25f});
    Reply("geocode", kVietnamReply);
    {
        // The fake geocoder answers under this lock, so the guess is seen before the reply can replace it.
        const std::lock_guard holdTheReply(mutex_);
        Launch();
        EXPECT_EQ(Stored(), "US");
    }
    ASSERT_TRUE(RunUntil([] { return Stored() == "VN"; }));
    EXPECT_EQ(Received("geocode").find("latlng")->second, "10.5,106.25");
}

}  // namespace
}  // namespace qv::testing
