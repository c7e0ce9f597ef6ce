/*
 * Keeps two maps from name to shared, read-only data, one for clips and one for controllers.
 * Lookups go through Fetch, which loads on the first request and remembers the outcome, good or
 * bad. Data added in code is validated and put into the same maps, so a later lookup finds it
 * without loading a file.
 */
#include "platform/anim/AnimationLibrary.h"

#include <cctype>
#include <map>

#include "platform/anim/ClipData.h"
#include "platform/anim/ControllerData.h"
#include "platform/device/Log.h"

namespace qv {
namespace {

constexpr std::size_t kMaxNameLength = 128;

// The transparent std::less<> lets find take a string_view without building a std::string for it.
template <class T>
using Shelf = std::map<std::string, std::shared_ptr<const T>, std::less<>>;

Shelf<AnimationClip>& Clips() {
    static Shelf<AnimationClip> clips;
    return clips;
}

Shelf<AnimatorController>& Controllers() {
    static Shelf<AnimatorController> controllers;
    return controllers;
}

void LogAll(const std::vector<std::string>& errors) {
    for (const std::string& error : errors) Log::Error(error);
}

// The shelved entry, else loads it once with load(name, errors); failures are shelved as nullptr.
template <class T, class LoadFunction>
std::shared_ptr<const T> Fetch(Shelf<T>& shelf, std::string_view name, const char* kind, LoadFunction load) {
    if (const auto found = shelf.find(name); found != shelf.end()) return found->second;
    std::vector<std::string> errors;
    std::shared_ptr<const T> loaded;
    // The check comes before load, so a name that is not a plain file name never reaches the
    // loader.
    if (!AnimationLibrary::IsValidName(name))
        errors.push_back(std::string(kind) + " name '" + std::string(name) + "' is not a file name");
    else if (auto data = load(std::string(name), errors)) loaded = std::make_shared<const T>(std::move(*data));
    LogAll(errors);
    // A nullptr is stored too, which keeps a failed name from being loaded and logged at each
    // request.
    shelf.emplace(std::string(name), loaded);
    return loaded;
}

}  // namespace

std::shared_ptr<const AnimationClip> AnimationLibrary::Clip(std::string_view name) {
    return Fetch(Clips(), name, "clip", ClipData::Load);
}

std::shared_ptr<const AnimatorController> AnimationLibrary::Controller(std::string_view name) {
    return Fetch(Controllers(), name, "controller", ControllerData::Load);
}

bool AnimationLibrary::AddClip(AnimationClip clip, std::vector<std::string>& errors) {
    // Collected apart from errors, so faults the caller already gathered do not make this clip
    // fail.
    std::vector<std::string> problems;
    if (clip.name.empty()) problems.push_back("has no name");
    clip.Validate(problems);
    for (const std::string& problem : problems) errors.push_back("clip '" + clip.name + "': " + problem);
    if (!problems.empty()) return false;
    // The key is copied out first because clip itself is moved from in the next call.
    std::string name = clip.name;
    // Assigning over an existing entry also replaces a nullptr left by a failed load. Holders of
    // the old pointer keep the old data.
    Clips().insert_or_assign(std::move(name), std::make_shared<const AnimationClip>(std::move(clip)));
    return true;
}

bool AnimationLibrary::AddController(AnimatorController controller, std::vector<std::string>& errors) {
    std::vector<std::string> problems;
    if (controller.name.empty()) problems.push_back("has no name");
    controller.Validate(problems);
    for (const std::string& problem : problems) errors.push_back("controller '" + controller.name + "': " + problem);
    if (!problems.empty()) return false;
    std::string name = controller.name;
    Controllers().insert_or_assign(std::move(name), std::make_shared<const AnimatorController>(std::move(controller)));
    return true;
}

// Only the maps' references go; an Animator keeps the data it holds until it loads another
// controller name.
void AnimationLibrary::Clear() {
    Clips().clear();
    Controllers().clear();
}

bool AnimationLibrary::IsValidName(std::string_view name) {
    // Together with the character check this rules out path separators and "..", while "door.open"
    // passes.
    if (name.empty() || name.size() > kMaxNameLength || name.front() == '.') return false;
    for (const char c : name) {
        if (std::isalnum(static_cast<unsigned char>(c)) == 0 && c != '_' && c != '-' && c != '.') return false;
    }
    return true;
}

}  // namespace qv
