#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/object/FieldCopy.h"

namespace qv {

// One settings, catalog or text file of the assets, read with the checks of scene data: its objects load
// through field lists, so a value of the wrong type, an integer that does not fit its field, a number out of
// its field's range and an unknown key are refused, and every fault names the file and the field. Faults
// are collected; the reader decides what a broken file leaves in place.
class DataFile {
public:
    using Keys = std::set<std::string>;

    explicit DataFile(std::string_view file) : file_(file) {}

    const std::string& file() const { return file_; }
    // Reads and parses the file; false with the fault noted.
    bool Read(nlohmann::json& data);
    // Loads one field list from an object of the file; each key of required must be there, keys of otherKeys
    // are the caller's. False when a fault was noted.
    bool Load(const FieldWalk& walk, const nlohmann::json& fields, const std::string& where, const Keys& required,
              const Keys& otherKeys = {});
    // Notes a fault the caller found, as "FILE: WHERE: PROBLEM"; always false.
    bool Fail(const std::string& where, const std::string& problem);

    bool Clean() const { return errors_.empty(); }
    const std::vector<std::string>& errors() const { return errors_; }
    // Logs every fault noted; true when there was none.
    bool Report() const;

private:
    std::string file_;
    std::vector<std::string> errors_;
};

}  // namespace qv
