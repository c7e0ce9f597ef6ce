#include "runner/CharacterFile.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>

#include "platform/device/Log.h"
#include "platform/object/DataFile.h"
#include "platform/object/Fields.h"
#include "runner/HeroController.h"

namespace qv {

namespace {
constexpr const char* kTuningKey = "HeroController";

// A code becomes part of a path, so it may only be a plain name.
bool IsPlainCode(std::string_view code, std::size_t maxLength) {
    // The parameter is unsigned char because std::isalnum is undefined for negative values. Dots
    // and slashes fail the test, so a code cannot lead out of the characters folder.
    return !code.empty() && code.size() <= maxLength &&
           std::all_of(code.begin(), code.end(), [](unsigned char c) { return std::isalnum(c) != 0; });
}
}  // namespace

void CharacterFile::VisitFields(FieldVisitor& v) {
    v("name", name);
    v("model", model);
    v("clips", clips);
    v("colliderPosition", colliderPosition);
    v("colliderScale", colliderScale);
    v("probePosition", probePosition);
}

const CharacterFile* CharacterFile::Find(std::string_view code) {
    // A broken file is kept as nullptr, so it is reported once.
    static std::map<std::string, std::unique_ptr<CharacterFile>, std::less<>> loaded;
    if (const auto found = loaded.find(code); found != loaded.end()) return found->second.get();
    return loaded.emplace(std::string(code), Read(code)).first->second.get();
}

std::unique_ptr<CharacterFile> CharacterFile::Read(std::string_view code) {
    if (!IsPlainCode(code, kMaxCodeLength)) {
        Log::Error("character code '" + std::string(code) + "' is not a plain name of letters and digits");
        return nullptr;
    }
    auto character = std::make_unique<CharacterFile>();
    character->file_ = "characters/" + std::string(code) + ".json";
    DataFile file(character->file_);
    nlohmann::json data;
    const auto walk = [&character](FieldVisitor& v) { character->VisitFields(v); };
    if (file.Read(data) && file.Load(walk, data, "character " + std::string(code), {}, {"comment", kTuningKey})) {
        if (const auto tuning = data.find(kTuningKey); tuning != data.end()) character->heroController_ = *tuning;
        // Checked now on a hero of no object, so a fault shows when the file loads, not when a run starts.
        HeroController probe;
        character->ApplyTuning(probe, file);
    }
    return file.Report() ? std::move(character) : nullptr;
}

bool CharacterFile::ApplyTuning(HeroController& hero, DataFile& file) const {
    return file.Load([&hero](FieldVisitor& v) { hero.VisitFields(v); }, heroController_, kTuningKey, {});
}

void CharacterFile::Tune(HeroController& hero) const {
    DataFile file(file_);
    ApplyTuning(hero, file);
    file.Report();
}

}  // namespace qv
