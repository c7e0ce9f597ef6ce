/*
 * Hands out the installed position source or, without one, a single process-wide source that
 * reports a configured position. Whether that position is set also decides if location is enabled
 * and if a start takes hold.
 */
#include "platform/device/LocationService.h"

namespace qv {

namespace {
class FixedLocation final : public LocationService {
public:
    std::optional<GeoPosition> position;

    bool IsEnabledByUser() const override { return position.has_value(); }
    // Without a position the status stays at stopped; it does not become failed.
    void Start() override { started_ = position.has_value(); }
    Status status() const override { return started_ ? Status::running : Status::stopped; }
    GeoPosition LastPosition() const override { return position.value_or(GeoPosition{}); }
    void Stop() override { started_ = false; }

private:
    bool started_ = false;
};

FixedLocation& Fixed() {
    static FixedLocation fixed;
    return fixed;
}
}  // namespace

LocationService& LocationService::Current() { return installed_ != nullptr ? *installed_ : Fixed(); }

void LocationService::SetFixedPosition(std::optional<GeoPosition> position) { Fixed().position = position; }

}  // namespace qv
