/*
 * Reads a JSON asset and loads its objects through field walks, gathering faults in errors_ across
 * calls until Report logs them together.
 */
#include "platform/object/DataFile.h"

#include <nlohmann/json.hpp>

#include "platform/device/Log.h"
#include "platform/object/Assets.h"
#include "platform/object/SceneData.h"

namespace qv {

bool DataFile::Read(nlohmann::json& data) {
    std::string problem;
    if (Assets::ReadJson(file_, data, problem)) return true;
    errors_.push_back(file_ + ": " + problem);
    return false;
}

bool DataFile::Load(const FieldWalk& walk, const nlohmann::json& fields, const std::string& where, const Keys& required,
                    const Keys& otherKeys) {
    // Only faults added by this call count: with 2 noted earlier and none new, 2 == 2 returns true
    // although Clean() is false.
    const std::size_t before = errors_.size();
    if (!SceneData::LoadFields(walk, fields, file_, where, otherKeys, errors_)) return false;
    for (const std::string& key : required) {
        if (!fields.contains(key)) Fail(where, "missing field '" + key + "'");
    }
    return errors_.size() == before;
}

bool DataFile::Fail(const std::string& where, const std::string& problem) {
    errors_.push_back(file_ + ": " + where + ": " + problem);
    return false;
}

bool DataFile::Report() const {
    for (const std::string& error : errors_) Log::Error(error);
    return Clean();
}

}  // namespace qv
