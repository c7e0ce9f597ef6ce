/*
 * Parses a "latitude,longitude" text into a checked position and builds the XML answers. The three
 * public builders share one envelope and differ in the status and in whether a result element
 * follows. Text from a Country is escaped before it goes into the markup.
 */
#include "web/GeocodeReply.h"

#include <charconv>

namespace qv::web {
namespace {

constexpr std::size_t kMaxNumberLength = 24;

// The characters are checked by hand first because from_chars alone would also take "1e5", "inf"
// or "nan". A leading plus or a space is refused, while ".5" and "5." pass.
std::optional<double> PlainDecimal(std::string_view text) {
    if (text.empty() || text.size() > kMaxNumberLength) return std::nullopt;
    std::size_t i = text[0] == '-' ? 1 : 0;
    std::size_t digits = 0;
    bool point = false;
    for (; i < text.size(); ++i) {
        if (text[i] >= '0' && text[i] <= '9') {
            ++digits;
        } else if (text[i] == '.' && !point) {
            point = true;
        } else {
            return std::nullopt;
        }
    }
    // Catches "-", "." and "-.", which pass the loop without a single digit.
    if (digits == 0) return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Quotes are left as they are, so the result fits element content but not a quoted attribute
// value.
std::string EscapedXml(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
            case '&':
                escaped += "&amp;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            default:
                escaped.push_back(c);
        }
    }
    return escaped;
}

// The result is inserted unescaped because it is markup, so callers must escape the data within
// it.
std::string Reply(std::string_view status, std::string_view result) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<GeocodeResponse>\n <status>" + std::string(status) +
           "</status>\n" + std::string(result) + "</GeocodeResponse>\n";
}

}  // namespace

std::optional<GeocodeReply::Position> GeocodeReply::ParsePosition(std::string_view latlng) {
    const std::size_t comma = latlng.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    const std::optional<double> latitude = PlainDecimal(latlng.substr(0, comma));
    // Everything after the first comma counts as longitude, so "1,2,3" fails here on the second
    // comma.
    const std::optional<double> longitude = PlainDecimal(latlng.substr(comma + 1));
    // The limits themselves are accepted, so 90 and -180 are valid.
    if (!latitude || !longitude || *latitude < -90 || *latitude > 90 || *longitude < -180 || *longitude > 180) {
        return std::nullopt;
    }
    return Position{*latitude, *longitude};
}

std::string GeocodeReply::Found(const Country& country) {
    const std::string name = EscapedXml(country.name);
    return Reply("OK", " <result>\n  <type>country</type>\n  <type>political</type>\n  <formatted_address>" + name +
                           "</formatted_address>\n  <address_component>\n   <long_name>" + name +
                           "</long_name>\n   <short_name>" + EscapedXml(country.code) +
                           "</short_name>\n   <type>country</type>\n   <type>political</type>\n"
                           "  </address_component>\n </result>\n");
}

std::string GeocodeReply::NoResult() { return Reply("ZERO_RESULTS", ""); }

std::string GeocodeReply::InvalidRequest() { return Reply("INVALID_REQUEST", ""); }

}  // namespace qv::web
