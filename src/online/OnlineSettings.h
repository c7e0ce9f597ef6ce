#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/device/LocationService.h"

namespace qv {

// Where the game's web service and the reverse geocoder are, from settings/online.json of the assets; the
// service address may be overridden by QV_SERVICE_URL and, above that, by --service-url. Loading also fills
// the hub's request addresses (linkPost and the others).
class OnlineSettings {
public:
    static constexpr std::string_view kSettingsFile = "settings/online.json";
    static constexpr const char* kServiceUrlVariable = "QV_SERVICE_URL";
    static constexpr const char* kRoomsAddressVariable = "QV_ROOMS";

    // The service scripts' base address, always ending in "/".
    static inline std::string serviceUrl;
    // Scheme and host of the reverse geocoder, no trailing "/"; the service's own address when not set.
    static inline std::string geocoderUrl;
    // A desktop has no position source: the position is this setting, absent unless configured. Loading hands
    // it to the device's fixed location.
    static inline std::optional<GeoPosition> position;
    // "host:port" of the realtime room service ("roomsAddress", QV_ROOMS, --rooms); empty: none, and
    // the game has no online race.
    static inline std::string roomsAddress;

    // False, with the reason logged, when the file or an address is unusable; the hub's links then stay empty
    // and every request fails as with no network.
    static bool Load(std::string_view commandLineUrl, std::string_view commandLineRooms = {});
    // Sets the base address and derives the hub's links from it; false when it is no http(s) address.
    static bool UseServiceUrl(std::string_view baseUrl);

private:
    static bool ReadFile(std::string& fileUrl);
};

}  // namespace qv
