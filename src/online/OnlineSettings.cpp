/*
 * Works out the base address of the web service, the address of the reverse geocoder and the fixed
 * position, then builds the hub's request links. Load starts with the service address from the
 * settings file, lets the environment variable replace it and the command line replace both, and
 * hands the winner to UseServiceUrl. The results are static state, so Load has to run before a
 * request reads a link.
 */
#include "online/OnlineSettings.h"

#include <cstdlib>

#include <nlohmann/json.hpp>

#include "core/Modules.h"
#include "platform/device/Log.h"
#include "platform/object/Assets.h"

namespace qv {

namespace {
constexpr std::size_t kMaxUrlLength = 512;

// The scheme must be in lower case, and a blank, tab or line break anywhere in the text refuses
// it.
bool IsWebAddress(std::string_view url) {
    return url.size() <= kMaxUrlLength && (url.starts_with("http://") || url.starts_with("https://")) &&
           url.find_first_of(" \t\r\n") == std::string_view::npos;
}

std::string WithoutTrailingSlash(std::string url) {
    while (!url.empty() && url.back() == '/') url.pop_back();
    return url;
}

std::optional<GeoPosition> ReadPosition(const nlohmann::json& settings) {
    // A missing or null position is a valid setting and passes silently; only a malformed one is
    // logged.
    const auto found = settings.find("position");
    if (found == settings.end() || found->is_null()) return std::nullopt;
    const auto latitude = found->find("latitude");
    const auto longitude = found->find("longitude");
    if (!found->is_object() || latitude == found->end() || longitude == found->end() || !latitude->is_number() ||
        !longitude->is_number()) {
        Log::Error(std::string(OnlineSettings::kSettingsFile) +
                   ": \"position\" must be null or {\"latitude\": number, \"longitude\": number}");
        return std::nullopt;
    }
    return GeoPosition{latitude->get<float>(), longitude->get<float>()};
}
}  // namespace

bool OnlineSettings::Load(std::string_view commandLineUrl) {
    std::string url;
    // The result is kept, not returned at once: without a usable file, an address from the
    // environment or the command line is still applied, though Load then reports false.
    const bool fileRead = ReadFile(url);
    if (const char* fromEnvironment = std::getenv(kServiceUrlVariable); fromEnvironment != nullptr && *fromEnvironment)
        url = fromEnvironment;
    if (!commandLineUrl.empty()) url = commandLineUrl;
    const bool used = UseServiceUrl(url);
    // Must follow UseServiceUrl, which sets the serviceUrl borrowed here.
    if (geocoderUrl.empty()) geocoderUrl = WithoutTrailingSlash(serviceUrl);
    return fileRead && used;
}

bool OnlineSettings::ReadFile(std::string& fileUrl) {
    nlohmann::json settings;
    std::string problem;
    if (!Assets::ReadJson(kSettingsFile, settings, problem)) {
        Log::Error("online settings: " + problem);
        return false;
    }
    // Handed out before the geocoder check, so a refused geocoder address makes Load false but the
    // service address still takes effect.
    fileUrl = settings.value("serviceUrl", std::string());
    const std::string geocoder = settings.value("geocoderUrl", std::string());
    if (!geocoder.empty() && !IsWebAddress(geocoder)) {
        Log::Error(std::string(kSettingsFile) + ": \"geocoderUrl\" must be an http(s) address");
        return false;
    }
    geocoderUrl = WithoutTrailingSlash(geocoder);
    position = ReadPosition(settings);
    LocationService::SetFixedPosition(position);
    return true;
}

bool OnlineSettings::UseServiceUrl(std::string_view baseUrl) {
    if (!IsWebAddress(baseUrl)) {
        Log::Error("online settings: the service address '" + std::string(baseUrl.substr(0, kMaxUrlLength)) +
                   "' is no http(s) address; the game stays offline");
        return false;
    }
    // Reached only with a valid address; a refused one leaves the earlier address and links as
    // they were.
    serviceUrl = std::string(baseUrl);
    if (!serviceUrl.ends_with('/')) serviceUrl += '/';
    Modules::linkPost = serviceUrl + "PostScoreQV.php";
    Modules::linkGetCountry = serviceUrl + "GetScoreCountryQV.php";
    Modules::linkGetDataMultiplayer = serviceUrl + "GetDataMultiplayerQV.php";
    Modules::linkGetMissions = serviceUrl + "GetMissions.php";
    Modules::linkGetChallenge = serviceUrl + "GetChallenge.php";
    return true;
}

}  // namespace qv
