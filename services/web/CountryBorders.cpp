/*
 * Loads country outlines from a netCDF file and finds the country that holds a point. Load decodes
 * each country's quantised coordinates into one pair of arrays, with rings that index into them,
 * and sorts the countries by size. At goes through them in that order, rejects most by bounding
 * box and settles the rest by counting how often a ray crosses the borders.
 */
#include "web/CountryBorders.h"

#include <netcdf.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>

namespace qv::web {
namespace {

// A quantised coordinate of this value starts a new ring.
constexpr std::uint16_t kRingBreak = 65535;

// Owns the open file handle. If opening fails the constructor throws, so the destructor does not
// run and closes nothing.
class NetcdfFile {
public:
    explicit NetcdfFile(const std::filesystem::path& path) : path_(path) {
        if (const int status = nc_open(path.c_str(), NC_NOWRITE, &id_); status != NC_NOERR) Fail(status);
    }
    ~NetcdfFile() { nc_close(id_); }
    NetcdfFile(const NetcdfFile&) = delete;
    NetcdfFile& operator=(const NetcdfFile&) = delete;

    std::vector<std::string> VariableNames() const {
        int count = 0;
        Check(nc_inq_nvars(id_, &count));
        std::vector<std::string> names;
        for (int variable = 0; variable < count; ++variable) {
            std::array<char, NC_MAX_NAME + 1> name{};
            Check(nc_inq_varname(id_, variable, name.data()));
            names.emplace_back(name.data());
        }
        return names;
    }

    // A variable's values after its quantisation, value = min + raw / scale; NaN where a ring breaks.
    std::vector<float> Coordinates(const std::string& name) const {
        int variable = 0;
        Check(nc_inq_varid(id_, name.c_str(), &variable));
        // The library writes one id for each dimension of the variable, so there is room only for
        // a one-dimensional one.
        int dimension = 0;
        Check(nc_inq_vardimid(id_, variable, &dimension));
        std::size_t length = 0;
        Check(nc_inq_dimlen(id_, dimension, &length));
        double minimum = 0;
        double scale = 0;
        Check(nc_get_att_double(id_, variable, "min", &minimum));
        Check(nc_get_att_double(id_, variable, "scale", &scale));
        if (scale <= 0) throw std::runtime_error(path_.string() + ": " + name + " has no usable scale");
        std::vector<unsigned short> raw(length);
        Check(nc_get_var_ushort(id_, variable, raw.data()));
        std::vector<float> values;
        values.reserve(length);
        // With min -10 and scale 100, a raw 250 becomes -10 + 250 / 100 = -7.5.
        for (const unsigned short value : raw) {
            values.push_back(value == kRingBreak ? std::numeric_limits<float>::quiet_NaN()
                                                 : static_cast<float>(minimum + value / scale));
        }
        return values;
    }

private:
    void Check(int status) const {
        if (status != NC_NOERR) Fail(status);
    }
    [[noreturn]] void Fail(int status) const { throw std::runtime_error(path_.string() + ": " + nc_strerror(status)); }

    std::filesystem::path path_;
    int id_ = -1;
};

// Matches names such as "FR_lon"; ReadOutline finds the "_lat" partner from the code.
bool IsCountryVariable(const std::string& name) {
    return name.size() == 6 && name.ends_with("_lon") && std::isupper(static_cast<unsigned char>(name[0])) &&
           std::isupper(static_cast<unsigned char>(name[1]));
}

// "continent code name" lines; "#" starts a comment.
std::map<std::string, std::string> CountryNames(const std::filesystem::path& list) {
    std::map<std::string, std::string> names;
    std::ifstream input(list);
    std::string line;
    while (std::getline(input, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string continent;
        std::string code;
        std::string name;
        fields >> continent >> code;
        // Takes the rest of the line, so names of several words stay whole. A list that cannot be
        // opened gives an empty map, and Load then uses the codes as names.
        std::getline(fields >> std::ws, name);
        if (!code.empty() && !name.empty()) names[code] = name;
    }
    return names;
}

// The box starts inside out, so the first Grow sets all four sides to that point.
CountryBorders::Box EmptyBox() {
    constexpr float kHuge = std::numeric_limits<float>::max();
    return {kHuge, -kHuge, kHuge, -kHuge};
}

void Grow(CountryBorders::Box& box, float longitude, float latitude) {
    box.west = std::min(box.west, longitude);
    box.east = std::max(box.east, longitude);
    box.south = std::min(box.south, latitude);
    box.north = std::max(box.north, latitude);
}

CountryBorders::Outline ReadOutline(const NetcdfFile& file, const std::string& code, std::string name) {
    CountryBorders::Outline outline{.country = {code, std::move(name)}, .box = EmptyBox()};
    const std::vector<float> longitudes = file.Coordinates(code + "_lon");
    const std::vector<float> latitudes = file.Coordinates(code + "_lat");
    if (longitudes.size() != latitudes.size()) throw std::runtime_error(code + ": longitudes and latitudes differ");
    for (std::size_t i = 0; i < longitudes.size(); ++i) {
        const bool ringBreak = std::isnan(longitudes[i]) || std::isnan(latitudes[i]);
        // A ring starts at each break, and also at the first point if no break comes before it.
        // Points a, b, c, a break, then d, e give one ring with first 0 and count 3, and another
        // with first 3 and count 2.
        if (ringBreak || outline.rings.empty()) {
            outline.rings.push_back({EmptyBox(), outline.longitudes.size(), 0});
            if (ringBreak) continue;
        }
        CountryBorders::Ring& ring = outline.rings.back();
        outline.longitudes.push_back(longitudes[i]);
        outline.latitudes.push_back(latitudes[i]);
        ++ring.count;
        Grow(ring.box, longitudes[i], latitudes[i]);
        Grow(outline.box, longitudes[i], latitudes[i]);
    }
    // Fewer than three points enclose no area, and Crossings relies on count being at least 1 for
    // its last index. The coordinates of removed rings stay in the arrays, so the `first` of the
    // other rings remains right.
    std::erase_if(outline.rings, [](const CountryBorders::Ring& ring) { return ring.count < 3; });
    return outline;
}

// Crossings of the ray from the point towards the east with the ring's edges (the closing edge included).
int Crossings(const CountryBorders::Outline& outline, const CountryBorders::Ring& ring, float x, float y) {
    int crossings = 0;
    const std::size_t last = ring.first + ring.count - 1;
    // j trails i and starts at the last point, which adds the closing edge. If a ring repeats its
    // first point at the end, that edge has no length and is never counted.
    for (std::size_t i = ring.first, j = last; i <= last; j = i++) {
        const float xi = outline.longitudes[i];
        const float yi = outline.latitudes[i];
        const float xj = outline.longitudes[j];
        const float yj = outline.latitudes[j];
        // The first test passes only when the edge's ends lie on different sides of y, so yj - yi
        // cannot be 0 and a shared corner is not counted twice. For the square (0,0), (4,0),
        // (4,4), (0,4) and the point (1,2), only the side at x = 4 counts, giving 1: inside.
        if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) ++crossings;
    }
    return crossings;
}

bool Inside(const CountryBorders::Outline& outline, float longitude, float latitude) {
    if (!outline.box.Contains(longitude, latitude)) return false;
    int crossings = 0;
    // Crossings are summed over all rings so that holes work: a point in a hole crosses the outer
    // ring once and the hole once, and 2 means outside.
    for (const CountryBorders::Ring& ring : outline.rings) {
        const CountryBorders::Box& box = ring.box;
        // The ray runs east, so a ring wholly to the west cannot be hit. Rings wholly to the east
        // are not skipped, but they add an even number and leave the result unchanged.
        if (latitude < box.south || latitude > box.north || longitude > box.east) continue;
        crossings += Crossings(outline, ring, longitude, latitude);
    }
    return crossings % 2 == 1;
}

}  // namespace

CountryBorders CountryBorders::Load(const std::filesystem::path& file) {
    const NetcdfFile netcdf(file);
    const std::map<std::string, std::string> names = CountryNames(file.parent_path() / "dcw-countries.txt");
    std::vector<Outline> countries;
    for (const std::string& variable : netcdf.VariableNames()) {
        if (!IsCountryVariable(variable)) continue;
        const std::string code = variable.substr(0, 2);
        const auto name = names.find(code);
        countries.push_back(ReadOutline(netcdf, code, name == names.end() ? code : name->second));
    }
    if (countries.empty()) throw std::runtime_error(file.string() + ": holds no country borders");
    // Some enclaves lie inside their neighbour's outline rather than in a hole of it: the smaller country wins.
    std::ranges::sort(countries, {}, [](const Outline& outline) {
        // Size is the area of the bounding box in square degrees. At returns the first match, so
        // its answers depend on this order.
        return (outline.box.east - outline.box.west) * (outline.box.north - outline.box.south);
    });
    return CountryBorders(std::move(countries));
}

std::optional<Country> CountryBorders::At(double latitude, double longitude) const {
    // Written as a negated range so that NaN, which fails every comparison, is refused too.
    if (!(latitude >= -90 && latitude <= 90 && longitude >= -180 && longitude <= 180)) return std::nullopt;
    // Countries across the date line are stored with longitudes past 180, so both windings are tried.
    const std::array<float, 2> windings = {static_cast<float>(longitude), static_cast<float>(longitude + 360)};
    for (const Outline& outline : countries_) {
        for (const float winding : windings) {
            // Inside takes longitude first, unlike At. A longitude of -175 is tried as -175 and as
            // 185.
            if (Inside(outline, winding, static_cast<float>(latitude))) return outline.country;
        }
    }
    return std::nullopt;
}

}  // namespace qv::web
