/*
 * Gathers the online addresses and builds from the service address the links that the hub keeps
 * for requests. Load runs the sequence: settings file, then environment, then command line, each
 * overriding the one before. It has to run before code that posts to those links, such as
 * LoadListEnemy. A refused file makes it return false, yet the other sources are still applied.
 */
#include "online/OnlineSettings.h"

#include <cstdlib>

#include <nlohmann/json.hpp>

#include "core/Modules.h"
#include "platform/device/Log.h"
#include "platform/object/DataFile.h"
#include "platform/object/Fields.h"

namespace qv {

namespace {
constexpr std::size_t kMaxUrlLength = 512;

// Letter case matters: a scheme written in capitals is refused.
bool IsWebAddress(std::string_view url) {
    return url.size() <= kMaxUrlLength && (url.starts_with("http://") || url.starts_with("https://")) &&
           url.find_first_of(" \t\r\n") == std::string_view::npos;
}

// Needed for the geocoder address, to which a path with its own leading slash is appended.
std::string WithoutTrailingSlash(std::string url) {
    while (!url.empty() && url.back() == '/') url.pop_back();
    return url;
}

// Absent or null: the desktop's position is unknown.
std::optional<GeoPosition> ReadPosition(const nlohmann::json& settings, DataFile& file) {
    const auto found = settings.find("position");
    if (found == settings.end() || found->is_null()) return std::nullopt;
    GeoPosition read{};
    const auto walk = [&read](FieldVisitor& v) {
        v("latitude", read.latitude, FieldRange::Between(-90, 90));
        v("longitude", read.longitude, FieldRange::Between(-180, 180));
    };
    // An empty result thus also stands for a position that did not load, so ReadFile asks Report
    // before using it.
    if (!file.Load(walk, *found, "position", {"latitude", "longitude"})) return std::nullopt;
    return read;
}
}  // namespace

bool OnlineSettings::Load(std::string_view commandLineUrl, std::string_view commandLineRooms) {
    std::string url;
    const bool fileRead = ReadFile(url);
    // A variable that is set but empty clears the rooms address, whereas an empty service variable
    // below is ignored.
    if (const char* fromEnvironment = std::getenv(kRoomsAddressVariable); fromEnvironment != nullptr)
        roomsAddress = fromEnvironment;
    if (!commandLineRooms.empty()) roomsAddress = commandLineRooms;
    if (const char* fromEnvironment = std::getenv(kServiceUrlVariable); fromEnvironment != nullptr && *fromEnvironment)
        url = fromEnvironment;
    if (!commandLineUrl.empty()) url = commandLineUrl;
    const bool used = UseServiceUrl(url);
    // Has to follow UseServiceUrl, which sets serviceUrl; with no geocoder configured, the service
    // address takes its place.
    if (geocoderUrl.empty()) geocoderUrl = WithoutTrailingSlash(serviceUrl);
    return fileRead && used;
}

bool OnlineSettings::ReadFile(std::string& fileUrl) {
    DataFile file(kSettingsFile);
    nlohmann::json settings;
    // The values go into locals first and are copied after the last check, so a refused file
    // changes none of the settings.
    std::string serviceAddress;
    std::string geocoder;
    std::string rooms;
    const auto walk = [&](FieldVisitor& v) {
        v("serviceUrl", serviceAddress);
        v("geocoderUrl", geocoder);
        v("roomsAddress", rooms);
    };
    if (!file.Read(settings) || !file.Load(walk, settings, "online settings", {}, {"comment", "position"}))
        return file.Report();
    if (!geocoder.empty() && !IsWebAddress(geocoder))
        file.Fail("online settings: field 'geocoderUrl'", "must be an http(s) address");
    const std::optional<GeoPosition> readPosition = ReadPosition(settings, file);
    if (!file.Report()) return false;
    // Handed on unchecked, since a later source may replace it; UseServiceUrl tests the address
    // finally chosen.
    fileUrl = serviceAddress;
    roomsAddress = rooms;
    geocoderUrl = WithoutTrailingSlash(geocoder);
    position = readPosition;
    LocationService::SetFixedPosition(position);
    return true;
}

bool OnlineSettings::UseServiceUrl(std::string_view baseUrl) {
    if (!IsWebAddress(baseUrl)) {
        Log::Error("online settings: the service address '" + std::string(baseUrl.substr(0, kMaxUrlLength)) +
                   "' is no http(s) address; the game stays offline");
        return false;
    }
    serviceUrl = std::string(baseUrl);
    // The script names are appended directly, so a base ending in "/game" gives
    // "/game/PostScoreQV.php".
    if (!serviceUrl.ends_with('/')) serviceUrl += '/';
    Modules::linkPost = serviceUrl + "PostScoreQV.php";
    Modules::linkGetCountry = serviceUrl + "GetScoreCountryQV.php";
    Modules::linkGetDataMultiplayer = serviceUrl + "GetDataMultiplayerQV.php";
    Modules::linkGetMissions = serviceUrl + "GetMissions.php";
    Modules::linkGetChallenge = serviceUrl + "GetChallenge.php";
    return true;
}

}  // namespace qv
