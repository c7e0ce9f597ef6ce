#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace qv::web {

struct Country {
    std::string code;  // ISO 3166 two-letter code
    std::string name;
};

// The land borders of the world's countries, from the Digital Chart of the World as Debian's gmt-dcw package
// ships it: one netCDF file of 16-bit quantised rings per country, and a text list of the countries' names.
// A position is placed by its country's rings alone (even-odd, so lakes and enclaves fall outside), after a
// bounding-box test per country and per ring. Where outlines overlap, the smaller country is the answer.
class CountryBorders {
public:
    // Reads every country of the file, and the names from "dcw-countries.txt" beside it (a code without a name
    // keeps its code). Throws std::runtime_error naming the file when it is missing or not in that layout.
    static CountryBorders Load(const std::filesystem::path& file);

    // The country at a latitude and longitude in degrees, or nothing at sea or off the map.
    std::optional<Country> At(double latitude, double longitude) const;

    std::size_t CountryCount() const { return countries_.size(); }

    struct Box {
        float west, east, south, north;
        bool Contains(float longitude, float latitude) const {
            return longitude >= west && longitude <= east && latitude >= south && latitude <= north;
        }
    };
    struct Ring {
        Box box;
        std::size_t first, count;  // into the country's points
    };
    struct Outline {
        Country country;
        Box box;
        std::vector<float> longitudes, latitudes;
        std::vector<Ring> rings;
    };

private:
    explicit CountryBorders(std::vector<Outline> countries) : countries_(std::move(countries)) {}

    std::vector<Outline> countries_;
};

}  // namespace qv::web
