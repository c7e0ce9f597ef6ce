/*
 * Plays one-shot sounds on the hub's shared pool of sources and looping sounds on a source owned
 * by the given object. A one-shot must pass the volume and clip checks, and a coin also the timing
 * check that sets its pitch, before a source is picked. The coin times and pitch are shared by all
 * callers, so coins from anywhere form one streak.
 */
#include <algorithm>
#include <string>

#include "core/Modules.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSource.h"
#include "platform/device/Log.h"
#include "platform/loop/Time.h"
#include "platform/object/GameObject.h"

namespace qv {

namespace {
constexpr float kMinCoinSoundGap = 0.1f;
constexpr float kCoinStreakGap = 0.5f;

// Whether the clip can be played; an unknown name is a data error, said once per name.
bool ClipKnown(std::string_view audio) {
    if (AudioClips::Get(audio) != nullptr) return true;
    static std::vector<std::string> reported;
    if (std::find(reported.begin(), reported.end(), audio) == reported.end()) {
        reported.emplace_back(audio);
        Log::Error("no sound clip named '" + std::string(audio) + "'");
    }
    return false;
}
}  // namespace

// With a pitch step of 0.1, coins at 5.0, 5.2, 5.25 and 5.4 seconds after a long pause play at the
// minimum, at 0.1 above it, not at all, and at 0.2 above it, up to the maximum.
bool Modules::CoinSoundDue(float now) {
    if (now - oldTimePlayCoin < kMinCoinSoundGap) return false;
    if (oldTime == 0 || now - oldTime >= kCoinStreakGap) {
        pitchCoin = minPitchCoin;
    } else {
        pitchCoin = std::min(pitchCoin + numChangePith, maxPitchCoin);
    }
    oldTime = now;
    return true;
}

AudioSource* Modules::FreeAudioSource() {
    if (audioSource.empty()) {
        static bool reported = false;
        if (!reported) Log::Warning("the hub's sound pool has no sources: one-shot sounds are not played");
        reported = true;
        return nullptr;
    }
    const auto idle = std::find_if(audioSource.begin(), audioSource.end(),
                                   [](const AudioSource* source) { return source != nullptr && !source->IsPlaying(); });
    // When every source is busy the first one is taken over, which cuts its sound short. Null
    // entries are skipped only in the search, so the caller still checks the result.
    return idle != audioSource.end() ? *idle : audioSource.front();
}

void Modules::PlayAudioClipFree(std::string_view audio, bool typeCoin) {
    if (audio.empty() || volumeAction < 1 || !ClipKnown(audio)) return;
    const float now = Time::time;
    if (typeCoin && !CoinSoundDue(now)) return;
    AudioSource* source = FreeAudioSource();
    if (source == nullptr) return;
    source->clip = audio;
    source->loop = false;
    // Sources are shared, so an ordinary sound must undo the pitch a coin may have left.
    source->pitch = typeCoin ? pitchCoin : 1.0f;
    if (typeCoin) oldTimePlayCoin = now;
    source->Play();
}

void Modules::PlayAudioClipLoop(std::string_view audio, Transform& tran) {
    if (audio.empty() || !ClipKnown(audio)) return;
    GameObject& owner = tran.gameObject();
    auto* source = owner.GetComponent<AudioSource>();
    if (source == nullptr) {
        source = &owner.AddComponent<AudioSource>();
        source->playOnAwake = false;
    }
    source->clip = audio;
    // With the background volume off, the loop still runs, but silently.
    source->volume = volumeBackground >= 1 ? 1.0f : 0.0f;
    source->loop = true;
    source->Play();
}

}  // namespace qv
