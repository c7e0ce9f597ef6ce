#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/math/Vector3.h"

namespace qv {

class DataFile;
class FieldVisitor;
class HeroController;

// A character's data, assets/characters/<code>.json: its model, its clips, its collision shape and probe,
// and under "HeroController" the values its hero runs with (speeds, jump heights, fall times), written
// through the controller's field list. Each file is read and checked once; a fault names the file and field.
class CharacterFile {
public:
    std::string name;
    std::string model;  // the prefab of its rig
    std::string clips;  // the clip set its rig plays
    Vector3 colliderPosition;
    Vector3 colliderScale{1, 1, 1};
    Vector3 probePosition;

    void VisitFields(FieldVisitor& v);

    // The character of a catalog code; nullptr (logged once) when its file is missing or broken.
    static const CharacterFile* Find(std::string_view code);
    // Reads the file of a code again; nullptr (logged) when it is missing or broken.
    static std::unique_ptr<CharacterFile> Read(std::string_view code);
    // Gives a hero this character's values.
    void Tune(HeroController& hero) const;

private:
    static constexpr std::size_t kMaxCodeLength = 16;
    bool ApplyTuning(HeroController& hero, DataFile& file) const;

    std::string file_;
    nlohmann::json heroController_ = nlohmann::json::object();
};

}  // namespace qv
