/*
 * Takes clips from the cache where it can and has one worker render the rest. The worker's clips
 * and missing_ run in the same order, which is how Finish finds the fingerprint for each clip. A
 * valid future means that work is still to be collected. The maker set in AudioClips holds this
 * object's address, so the destructor takes it out again.
 */
#include "content/SoundClipLoader.h"

#include "content/SoundSynth.h"
#include "platform/audio/AudioClips.h"

namespace qv {

SoundClipLoader::SoundClipLoader(std::optional<SoundClipCache> cache) : cache_(std::move(cache)) {
    std::vector<SynthScore> scores;
    for (const std::string_view name : SoundSynth::kClipNames) {
        // Read without a test because every name in kClipNames has a recipe.
        SynthScore score = *SoundSynth::Score(name);
        const std::uint64_t fingerprint = score.Fingerprint();
        if (cache_) {
            if (std::optional<AudioClip> cached = cache_->Load(name, fingerprint)) {
                AudioClips::Add(std::move(*cached));
                continue;
            }
        }
        missing_.push_back({name, fingerprint});
        scores.push_back(std::move(score));
    }
    if (missing_.empty()) return;
    // The worker gets its own copies and never touches this object.
    synthesised_ = std::async(std::launch::async, [scores = std::move(scores), missing = missing_] {
        std::vector<AudioClip> clips;
        clips.reserve(scores.size());
        for (std::size_t i = 0; i < scores.size(); ++i) clips.push_back(scores[i].Render(std::string(missing[i].name)));
        return clips;
    });
    // Whatever plays a sound before Finish waits for the worker here.
    AudioClips::SetMaker([this](std::string_view) {
        Finish();
        // Finish has already added the clip, so there is nothing to hand back.
        return std::optional<AudioClip>{};
    });
}

SoundClipLoader::~SoundClipLoader() {
    if (synthesised_.valid()) synthesised_.wait();
    if (!missing_.empty()) AudioClips::SetMaker(nullptr);
}

void SoundClipLoader::Finish() {
    if (!synthesised_.valid()) return;
    // Taking the result makes the future invalid, which is what turns later calls into no-ops.
    std::vector<AudioClip> clips = synthesised_.get();
    for (std::size_t i = 0; i < clips.size(); ++i) {
        // Stored first, because the move below gives the samples away.
        if (cache_) cache_->Store(clips[i], missing_[i].fingerprint);
        AudioClips::Add(std::move(clips[i]));
    }
}

}  // namespace qv
