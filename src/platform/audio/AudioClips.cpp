/*
 * Keeps one table of named clips for the whole program and fills it on demand. A lookup tries the
 * table first and then the optional maker, whose clip goes through the same checks as one added
 * directly and is stored for later lookups. Table and maker are function-local statics, built on
 * first use.
 */
#include "platform/audio/AudioClips.h"

#include <map>
#include <string>

#include "platform/device/Log.h"

namespace qv {
namespace {
std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>>& Registry() {
    static std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips;
    return clips;
}

AudioClips::Maker& ClipMaker() {
    static AudioClips::Maker maker;
    return maker;
}
}  // namespace

bool AudioClips::Add(AudioClip clip) {
    if (clip.name.empty() || clip.samples.empty() || clip.sampleRate <= 0) {
        Log::Error("audio clip '" + clip.name + "' is not added: it needs a name, samples and a sample rate");
        return false;
    }
    // Copied out first, because the clip is moved from, name included, on the next line.
    std::string name = clip.name;
    Registry()[std::move(name)] = std::make_shared<const AudioClip>(std::move(clip));
    return true;
}

std::shared_ptr<const AudioClip> AudioClips::Get(std::string_view name) {
    if (const auto found = Registry().find(name); found != Registry().end()) return found->second;
    if (!ClipMaker()) return nullptr;
    if (std::optional<AudioClip> made = ClipMaker()(name)) {
        // The requested name replaces whatever the maker filled in, so the search below finds the
        // clip.
        made->name = std::string(name);
        Add(std::move(*made));
    }
    // Searched again because the maker may have added the clip itself, or Add may have refused it.
    const auto found = Registry().find(name);
    return found != Registry().end() ? found->second : nullptr;
}

void AudioClips::SetMaker(Maker maker) { ClipMaker() = std::move(maker); }

std::size_t AudioClips::Count() { return Registry().size(); }

void AudioClips::Clear() { Registry().clear(); }

}  // namespace qv
