/*
 * Loads a character's settings from JSON on first request and keeps the outcome for the rest of
 * the program. Find checks the code, Load reads the fields and tries the hero tuning on a
 * temporary HeroController, and Tune later applies that same tuning to a real hero. Problems are
 * gathered in a list and logged together, and a single one makes the load fail.
 */
#include "runner/CharacterFile.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <vector>

#include "platform/device/Log.h"
#include "platform/object/Assets.h"
#include "platform/object/Fields.h"
#include "platform/object/SceneData.h"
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
    // A stored nullptr also counts as found, so a failed code returns here without another read.
    if (const auto found = loaded.find(code); found != loaded.end()) return found->second.get();
    auto character = std::make_unique<CharacterFile>();
    if (!IsPlainCode(code, kMaxCodeLength)) {
        Log::Error("character code '" + std::string(code) + "' is not a plain name of letters and digits");
        character.reset();
    } else if (!Load(std::string(code), *character)) {
        character.reset();
    }
    // The map owns the object through a pointer, so the address handed out stays valid as more
    // characters are added.
    return loaded.emplace(std::string(code), std::move(character)).first->second.get();
}

bool CharacterFile::Load(const std::string& code, CharacterFile& character) {
    character.file_ = "characters/" + code + ".json";
    nlohmann::json data;
    std::string problem;
    std::vector<std::string> errors;
    // Later steps run only if the earlier ones succeed, so an unreadable file does not also report
    // field errors.
    if (!Assets::ReadJson(character.file_, data, problem)) {
        errors.push_back(character.file_ + ": " + problem);
    } else if (SceneData::LoadFields([&character](FieldVisitor& v) { character.VisitFields(v); }, data,
                                     character.file_, "character " + code, {"comment", kTuningKey}, errors)) {
        // The tuning is kept as JSON because data ends with this function. The key is optional;
        // without it heroController_ stays as constructed and is still tried below.
        if (const auto tuning = data.find(kTuningKey); tuning != data.end()) character.heroController_ = *tuning;
        // Checked now on a hero of no object, so a fault shows when the file loads, not when a run starts.
        HeroController probe;
        // The result can be ignored here, since success is judged by the error list.
        character.ApplyTuning(probe, errors);
    }
    for (const std::string& error : errors) Log::Error(error);
    return errors.empty();
}

bool CharacterFile::ApplyTuning(HeroController& hero, std::vector<std::string>& errors) const {
    return SceneData::LoadFields([&hero](FieldVisitor& v) { hero.VisitFields(v); }, heroController_, file_, kTuningKey,
                                 {}, errors);
}

void CharacterFile::Tune(HeroController& hero) const {
    // Errors are logged but not returned, so a caller cannot tell from the call whether every
    // value was applied.
    std::vector<std::string> errors;
    ApplyTuning(hero, errors);
    for (const std::string& error : errors) Log::Error(error);
}

}  // namespace qv
