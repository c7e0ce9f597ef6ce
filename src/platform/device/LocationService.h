#pragma once

#include <optional>

namespace qv {

// A device position in degrees.
struct GeoPosition {
    float latitude = 0;
    float longitude = 0;
};

// The device's position source, as a phone offers it: allowed or not by the user, started, watched, stopped.
class LocationService {
public:
    enum class Status { stopped, initializing, running, failed };

    virtual ~LocationService() = default;
    virtual bool IsEnabledByUser() const = 0;
    virtual void Start() = 0;
    virtual Status status() const = 0;
    virtual GeoPosition LastPosition() const = 0;
    virtual void Stop() = 0;

    // The installed source, else the desktop's fixed position.
    static LocationService& Current();
    // Installs another source (nullptr goes back to the fixed position); the caller keeps it alive.
    static void Install(LocationService* service) { installed_ = service; }
    // A desktop has no position sensor: its position is a setting, and without one location is not allowed.
    static void SetFixedPosition(std::optional<GeoPosition> position);

private:
    static inline LocationService* installed_ = nullptr;
};

}  // namespace qv
