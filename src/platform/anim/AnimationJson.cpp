/*
 * Turns members of parsed JSON into checked C++ values and collects a message for each fault
 * instead of throwing. The typed readers look a member up through one shared function, which alone
 * decides whether absence is a fault, then check its type and range before they write the result.
 * Messages go through Fail, which puts the file name in front and counts them, so a caller can
 * read on after a fault and ask once at the end whether there was one.
 */
#include "platform/anim/AnimationJson.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/object/Assets.h"

namespace qv {
namespace {

using nlohmann::json;

// Groups the three ways the parser stores a number under one name, since the difference between 1,
// -1 and 1.0 means nothing to whoever edits the data.
const char* TypeName(const json& value) {
    switch (value.type()) {
        case json::value_t::null:
            return "null";
        case json::value_t::boolean:
            return "true or false";
        case json::value_t::number_integer:
        case json::value_t::number_unsigned:
        case json::value_t::number_float:
            return "a number";
        case json::value_t::string:
            return "a string";
        case json::value_t::array:
            return "an array";
        case json::value_t::object:
            return "an object";
        default:
            return "something else";
    }
}

std::string Expected(const char* wanted, const json& got) {
    return std::string("expected ") + wanted + ", got " + TypeName(got);
}

// Builds the place that Fail puts before the problem: "track 0" and "time" give "track 0: 'time'",
// and an empty where gives just "'time'".
std::string Join(std::string_view where, std::string_view key) {
    return std::string(where) + (where.empty() ? "" : ": ") + "'" + std::string(key) + "'";
}

// Reads as double first because a value such as 1e39 is finite there but beyond the range of a
// float; the 1e30 limit keeps the cast well inside it. On false, out is left untouched.
bool FiniteNumber(const json& value, float& out) {
    if (!value.is_number()) return false;
    const double wide = value.get<double>();
    if (!std::isfinite(wide) || std::abs(wide) > 1e30) return false;
    out = static_cast<float>(wide);
    return true;
}

}  // namespace

bool AnimationJson::Read(json& data) {
    std::string problem;
    if (Assets::ReadJson(file_, data, problem)) return true;
    Fail("", problem);
    return false;
}

void AnimationJson::Fail(std::string_view where, std::string_view problem) {
    // Counted apart from errors_, which belongs to the caller and may already hold messages from
    // elsewhere.
    ++failures_;
    errors_.push_back(file_ + ": " + std::string(where) + (where.empty() ? "" : ": ") + std::string(problem));
}

bool AnimationJson::ExpectObject(const json& value, std::string_view where,
                                 std::initializer_list<std::string_view> allowed) {
    if (!value.is_object()) {
        Fail(where, Expected("an object", value));
        return false;
    }
    // The loop runs on after an unknown key, so one load reports them all.
    bool known = true;
    for (const auto& [key, member] : value.items()) {
        if (std::find(allowed.begin(), allowed.end(), key) != allowed.end()) continue;
        Fail(where, "unknown field '" + key + "'");
        known = false;
    }
    return known;
}

// The pointer leads into object and lasts only as long as that does. A member that is present but
// null is found like any other, so it ends as a type fault in the caller, not as an absent one.
const json* AnimationJson::Member(const json& object, std::string_view key, std::string_view where, Presence presence) {
    const auto found = object.find(key);
    if (found != object.end()) return &*found;
    if (presence == Presence::required) Fail(where, std::string("'").append(key).append("' is missing"));
    return nullptr;
}

bool AnimationJson::Number(const json& object, std::string_view key, std::string_view where, float& out,
                           Presence presence) {
    const json* member = Member(object, key, where, presence);
    // An absent optional member is a success that keeps the default in out; for a required one
    // Member has already reported the fault, so none is added here.
    if (member == nullptr) return presence == Presence::optional;
    if (FiniteNumber(*member, out)) return true;
    // FiniteNumber fails for two reasons, told apart here: 1e31 "is out of range", while the text
    // "0.2" gives "expected a number, got a string".
    Fail(Join(where, key), member->is_number() ? "is out of range" : Expected("a number", *member));
    return false;
}

bool AnimationJson::Text(const json& object, std::string_view key, std::string_view where, std::string& out,
                         Presence presence) {
    const json* member = Member(object, key, where, presence);
    if (member == nullptr) return presence == Presence::optional;
    if (member->is_string()) {
        out = member->get<std::string>();
        return true;
    }
    Fail(Join(where, key), Expected("a string", *member));
    return false;
}

// A nullptr can mean an absent optional member or a fault, so callers that must tell them apart
// need failed(). Exactly maxSize entries still pass; the entries themselves are not checked here.
const json* AnimationJson::Array(const json& object, std::string_view key, std::string_view where, std::size_t maxSize,
                                 Presence presence) {
    const json* member = Member(object, key, where, presence);
    if (member == nullptr) return nullptr;
    if (!member->is_array()) {
        Fail(Join(where, key), Expected("an array", *member));
        return nullptr;
    }
    if (member->size() > maxSize) {
        Fail(Join(where, key), "has more than " + std::to_string(maxSize) + " entries");
        return nullptr;
    }
    return member;
}

bool AnimationJson::Value(const json& value, std::string_view where, bool vectorValued, Vector3& out) {
    const std::string at = Join(where, "value");
    if (!vectorValued) {
        if (FiniteNumber(value, out.x)) return true;
        Fail(at, value.is_number() ? "is out of range" : Expected("a number", value));
        return false;
    }
    // The size is tested before indexing, because reading past the end of a const JSON array is
    // undefined.
    if (value.is_array() && value.size() == 3 && FiniteNumber(value[0], out.x) && FiniteNumber(value[1], out.y) &&
        FiniteNumber(value[2], out.z)) {
        return true;
    }
    Fail(at, Expected("three numbers [x, y, z]", value));
    return false;
}

}  // namespace qv
