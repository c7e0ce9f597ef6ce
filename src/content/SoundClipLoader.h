#pragma once

#include <cstdint>
#include <future>
#include <optional>
#include <string_view>
#include <vector>

#include "content/SoundClipCache.h"

namespace qv {

// Makes every clip of the game ready for a run that is heard. The clips the cache holds are added at once;
// the others are synthesised on a worker thread while the window opens and the scene loads. A clip asked for
// before they are done waits for them. The worker only computes: the cache is written and the clips are
// added on the calling thread.
class SoundClipLoader {
public:
    // cache may be empty: then every clip is synthesised and none kept.
    explicit SoundClipLoader(std::optional<SoundClipCache> cache);
    // Waits for the worker, so it never outlives what it writes into.
    ~SoundClipLoader();
    SoundClipLoader(const SoundClipLoader&) = delete;
    SoundClipLoader& operator=(const SoundClipLoader&) = delete;

    // Waits for the synthesised clips, then caches and adds them; later calls do nothing.
    void Finish();

    // How many clips the cache did not hold.
    std::size_t synthesising() const { return missing_.size(); }

private:
    struct Missing {
        std::string_view name;
        std::uint64_t fingerprint;
    };

    std::optional<SoundClipCache> cache_;
    std::vector<Missing> missing_;
    std::future<std::vector<AudioClip>> synthesised_;
};

}  // namespace qv
