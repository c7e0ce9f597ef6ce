#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/audio/AudioClip.h"

namespace qv {

// Synthesised clips kept on disk between runs, one file per clip named after the clip and the fingerprint of
// its inputs. A file that is missing, cut short, of another format or fingerprint, or fails its checksum is
// ignored, so the clip is made again and the file replaced.
class SoundClipCache {
public:
    // Longer than any clip the game makes; a header asking for more is damaged.
    static constexpr std::uint32_t kMaxSamples = 48000 * 60;

    explicit SoundClipCache(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // $XDG_CACHE_HOME/quorvex/sounds, else ~/.cache/quorvex/sounds; nothing (with a warning) when neither is set.
    static std::optional<SoundClipCache> InUserCacheFolder();

    std::optional<AudioClip> Load(std::string_view name, std::uint64_t fingerprint) const;
    // Written to a temporary file and renamed into place, so a reader never sees half a file. A cache that
    // cannot be written is said once and otherwise only costs the synthesis on the next start.
    bool Store(const AudioClip& clip, std::uint64_t fingerprint) const;

    const std::filesystem::path& folder() const { return folder_; }
    std::filesystem::path FileFor(std::string_view name, std::uint64_t fingerprint) const;

private:
    void RemoveOtherVersions(std::string_view name, const std::filesystem::path& kept) const;
    void WarnOnce(const std::string& message) const;

    std::filesystem::path folder_;
    mutable bool warned_ = false;
};

}  // namespace qv
