#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/math/Vector3.h"

namespace qv {

// Reads the members of one animation data file, reporting each fault as "file: where: problem" the way the
// scene loader does. Optional members that are absent leave the output as it was.
class AnimationJson {
public:
    enum class Presence { optional, required };

    AnimationJson(std::string file, std::vector<std::string>& errors) : file_(std::move(file)), errors_(errors) {}

    // Parses the file below the asset root; false (with a fault) when it is missing, too large or not JSON.
    bool Read(nlohmann::json& data);

    void Fail(std::string_view where, std::string_view problem);
    bool failed() const { return failures_ > 0; }

    // False (with a fault) unless value is an object whose keys are all in allowed.
    bool ExpectObject(const nlohmann::json& value, std::string_view where,
                      std::initializer_list<std::string_view> allowed);
    bool Number(const nlohmann::json& object, std::string_view key, std::string_view where, float& out,
                Presence presence = Presence::optional);
    bool Text(const nlohmann::json& object, std::string_view key, std::string_view where, std::string& out,
              Presence presence = Presence::optional);
    // The array member, or nullptr (with a fault when present but not an array of at most maxSize elements).
    const nlohmann::json* Array(const nlohmann::json& object, std::string_view key, std::string_view where,
                                std::size_t maxSize, Presence presence = Presence::optional);
    // A number into out.x, or three numbers into out, as vectorValued asks.
    bool Value(const nlohmann::json& value, std::string_view where, bool vectorValued, Vector3& out);

private:
    const nlohmann::json* Member(const nlohmann::json& object, std::string_view key, std::string_view where,
                                 Presence presence);

    std::string file_;
    std::vector<std::string>& errors_;
    int failures_ = 0;
};

}  // namespace qv
