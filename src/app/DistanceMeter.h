#pragma once

namespace qv {

class TerrainInformation;

// How far the hero has run: the track moves under a standing hero, so the distance is how far the shown
// chunks have moved towards it during play, summed frame by frame over every run of the session.
class DistanceMeter {
public:
    void Measure();
    double distance() const { return distance_; }

private:
    const TerrainInformation* chunk_ = nullptr;  // the farthest chunk shown at the last frame
    float lastZ_ = 0;
    double distance_ = 0;
};

}  // namespace qv
