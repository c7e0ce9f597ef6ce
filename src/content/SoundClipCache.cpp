/*
 * Keeps clips as binary files, a fixed header followed by raw 16-bit samples, and reads back only
 * those that pass every test. The fingerprint is part of both the file name and the header, so
 * changed inputs lead to a miss instead of a stale sound. Load answers any failure with nothing,
 * which tells the caller to synthesise. Store writes a temporary file, renames it and only then
 * deletes the clip's files with other fingerprints.
 */
#include "content/SoundClipCache.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <system_error>

#include "content/StableHash.h"
#include "platform/device/Log.h"

namespace qv {
namespace {

constexpr std::array<char, 8> kMagic{'Q', 'V', 'S', 'O', 'U', 'N', 'D', '1'};
constexpr std::string_view kExtension = ".qvclip";
constexpr std::uint32_t kMaxSampleRate = 192000;

// Written and read as raw memory, so the layout is the file format, in the machine's own byte
// order. The fields add up to 8 + 8 + 4 + 4 + 8 = 32 bytes with no padding. A change of layout
// should come with another kMagic, so that older files are turned away.
struct Header {
    std::array<char, 8> magic;
    std::uint64_t fingerprint;
    std::uint32_t sampleRate;
    std::uint32_t sampleCount;
    std::uint64_t checksum;
};
static_assert(sizeof(Header) == 32);

// Covers the fingerprint, rate and count as well as the samples, but not the checksum field, so
// Store can call it while that field is still 0.
std::uint64_t Checksum(const Header& header, const std::vector<std::int16_t>& samples) {
    StableHash hash;
    hash.Add(header.fingerprint).Add(std::uint64_t{header.sampleRate}).Add(std::uint64_t{header.sampleCount});
    hash.AddWords(std::as_bytes(std::span{samples}));
    return hash.value();
}

// Clip names become file names: only plain ones are accepted.
bool IsPlainName(std::string_view name) {
    // Without dots and slashes a name cannot lead out of the cache folder.
    return !name.empty() && name.size() <= 64 && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    });
}

// An unset and an empty variable both give an empty path, which the callers treat alike.
std::filesystem::path EnvironmentPath(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::filesystem::path{} : std::filesystem::path{value};
}

// The zero padding gives 16 digits for any value, a fixed width that RemoveOtherVersions relies
// on; 255 becomes 00000000000000ff. The 17th character is the terminator.
std::string Hex(std::uint64_t value) {
    std::array<char, 17> text{};
    std::snprintf(text.data(), text.size(), "%016llx", static_cast<unsigned long long>(value));
    return text.data();
}

}  // namespace

std::optional<SoundClipCache> SoundClipCache::InUserCacheFolder() {
    // The XDG base directory rules ignore a relative XDG_CACHE_HOME.
    if (const std::filesystem::path xdg = EnvironmentPath("XDG_CACHE_HOME"); xdg.is_absolute())
        return SoundClipCache(xdg / "quorvex" / "sounds");
    if (const std::filesystem::path home = EnvironmentPath("HOME"); !home.empty())
        return SoundClipCache(home / ".cache" / "quorvex" / "sounds");
    Log::Warning("sound cache: neither XDG_CACHE_HOME nor HOME is set; sounds are synthesised on every start");
    return std::nullopt;
}

std::filesystem::path SoundClipCache::FileFor(std::string_view name, std::uint64_t fingerprint) const {
    return folder_ / (std::string(name) + "-" + Hex(fingerprint) + std::string(kExtension));
}

std::optional<AudioClip> SoundClipCache::Load(std::string_view name, std::uint64_t fingerprint) const {
    if (!IsPlainName(name)) return std::nullopt;
    const std::filesystem::path file = FileFor(name, fingerprint);
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error) return std::nullopt;  // not cached yet
    // Logs and returns the empty result, so each failed test below can leave in one statement.
    auto damaged = [&](const char* why) {
        Log::Warning("sound cache: " + file.string() + " " + why + "; the clip is made again");
        return std::nullopt;
    };
    // Tested before reading, so an oversized file is never loaded. At 2,880,000 samples the limit
    // is 5,760,032 bytes.
    if (size < sizeof(Header) || size > sizeof(Header) + std::uintmax_t{kMaxSamples} * sizeof(std::int16_t))
        return damaged("has the wrong size");
    std::ifstream in(file, std::ios::binary);
    Header header{};
    if (!in.read(reinterpret_cast<char*>(&header), sizeof header)) return damaged("cannot be read");
    if (header.magic != kMagic || header.fingerprint != fingerprint) return damaged("is not a clip of this build");
    // The count must match the real file length, so 1000 samples need exactly 2032 bytes. This
    // also bounds the resize below, whatever the header says.
    if (header.sampleRate == 0 || header.sampleRate > kMaxSampleRate || header.sampleCount == 0 ||
        size != sizeof(Header) + std::uintmax_t{header.sampleCount} * sizeof(std::int16_t))
        return damaged("has a damaged header");
    AudioClip clip{std::string(name), static_cast<int>(header.sampleRate), {}};
    clip.samples.resize(header.sampleCount);
    if (!in.read(reinterpret_cast<char*>(clip.samples.data()),
                 static_cast<std::streamsize>(clip.samples.size() * sizeof(std::int16_t))))
        return damaged("is cut short");
    // Finds altered bytes that leave the size and the header plausible.
    if (Checksum(header, clip.samples) != header.checksum) return damaged("fails its checksum");
    return clip;
}

bool SoundClipCache::Store(const AudioClip& clip, std::uint64_t fingerprint) const {
    // Refuses what Load would turn down later, such as an empty or overlong clip.
    if (!IsPlainName(clip.name) || clip.samples.empty() || clip.samples.size() > kMaxSamples || clip.sampleRate <= 0) {
        Log::Error("sound cache: clip '" + clip.name + "' cannot be cached");
        return false;
    }
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    if (error) {
        WarnOnce("sound cache: cannot create " + folder_.string() + ": " + error.message());
        return false;
    }
    Header header{kMagic, fingerprint, static_cast<std::uint32_t>(clip.sampleRate),
                  static_cast<std::uint32_t>(clip.samples.size()), 0};
    header.checksum = Checksum(header, clip.samples);
    const std::filesystem::path file = FileFor(clip.name, fingerprint);
    // Unique per process and call, so runs writing the same clip at once never share a temporary file.
    static std::atomic<unsigned> written{0};
    // It lies in the same folder as the final file, so the rename stays within one file system.
    // Its ending differs from kExtension, so RemoveOtherVersions leaves other runs' temporary
    // files alone.
    const std::filesystem::path temporary =
        file.string() + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(written++);
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(&header), sizeof header);
        out.write(reinterpret_cast<const char*>(clip.samples.data()),
                  static_cast<std::streamsize>(clip.samples.size() * sizeof(std::int16_t)));
        // Closing writes out the buffered rest, so a full disk may show only here; the stream is
        // tested afterwards.
        out.close();
        if (!out) {
            std::filesystem::remove(temporary, error);
            WarnOnce("sound cache: cannot write " + temporary.string());
            return false;
        }
    }
    std::filesystem::rename(temporary, file, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        WarnOnce("sound cache: cannot write " + file.string() + ": " + error.message());
        return false;
    }
    // Reached only with the new file in place, so a failed store leaves the older files as they
    // were.
    RemoveOtherVersions(clip.name, file);
    return true;
}

void SoundClipCache::RemoveOtherVersions(std::string_view name, const std::filesystem::path& kept) const {
    const std::string prefix = std::string(name) + "-";
    // All files of one clip have names of equal length, because only the 16 hex digits differ.
    const std::size_t length = kept.filename().string().size();
    std::error_code error;
    // Stepping with increment reports a failure in error and ends the loop, where ++ would throw.
    for (std::filesystem::directory_iterator at(folder_, error), end; !error && at != end; at.increment(error)) {
        const std::string file = at->path().filename().string();
        // Names hold no '-', so the prefix and the length single out this clip's files.
        const bool sameClip = file.size() == length && file.starts_with(prefix) && file.ends_with(kExtension);
        // Kept apart from error, so a file that cannot be deleted does not end the walk over the
        // folder.
        std::error_code ignored;
        if (sameClip && at->path() != kept) std::filesystem::remove(at->path(), ignored);
    }
}

// The flag is mutable because Store is const, and it belongs to one cache object, so another
// object warns again.
void SoundClipCache::WarnOnce(const std::string& message) const {
    if (warned_) return;
    warned_ = true;
    Log::Warning(message + "; sounds are synthesised on every start");
}

}  // namespace qv
