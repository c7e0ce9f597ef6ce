/*
 * Checks that synthesised sounds are stored on disk, read back unchanged and made again when a
 * file cannot be used. A clip's score gives both its samples and a fingerprint of its inputs;
 * SoundSynth::Build goes through the cache, and Load finds a file only by name and fingerprint
 * together. Expected samples are rendered straight from the score, so they do not depend on the
 * cache under test. The last tests cover the AudioClips registry, which is shared by the whole
 * program, so they clear it before and after use.
 */
#include "content/SoundClipCache.h"

#include <gtest/gtest.h>

#include <functional>

#include "content/SoundClipLoader.h"
#include "content/SoundSynth.h"
#include "platform/audio/AudioClips.h"
#include "platform/device/Log.h"
#include "platform/device/ScopedEnvironment.h"
#include "platform/device/TempDirectory.h"

namespace qv {
namespace {

constexpr std::string_view kClip = "audioButton";  // short, so every case synthesises quickly

// The result of Score is dereferenced unchecked, so the name must be one that has a score.
std::uint64_t FingerprintOf(std::string_view name) { return SoundSynth::Score(name)->Fingerprint(); }

class SoundClipCacheTest : public ::testing::Test {
protected:
    std::filesystem::path CachedFile() const { return cache.FileFor(kClip, FingerprintOf(kClip)); }
    static AudioClip Synthesised() { return SoundSynth::Score(kClip)->Render(std::string(kClip)); }

    test::TempDirectory root;
    // Has to stay below `root`: members are initialised in order of declaration, and this one uses
    // the root's path.
    SoundClipCache cache{root.Path() / "sounds"};
};

TEST_F(SoundClipCacheTest, AClipIsSynthesisedOnceThenReadBackUnchanged) {
    // The folder starts without the clip, so the Build below has to synthesise it.
    ASSERT_FALSE(cache.Load(kClip, FingerprintOf(kClip)));
    const std::optional<AudioClip> built = SoundSynth::Build(kClip, &cache);
    ASSERT_TRUE(built);
    ASSERT_TRUE(std::filesystem::exists(CachedFile()));

    const std::optional<AudioClip> loaded = cache.Load(kClip, FingerprintOf(kClip));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->name, kClip);
    EXPECT_EQ(loaded->sampleRate, built->sampleRate);
    EXPECT_EQ(loaded->samples, Synthesised().samples);
    // The file is still there under the same name, so it is the fingerprint alone that turns this
    // request down.
    EXPECT_FALSE(cache.Load(kClip, FingerprintOf(kClip) + 1)) << "another version of the inputs";
}

TEST_F(SoundClipCacheTest, ADamagedFileIsIgnoredAndReplaced) {
    // Several edits hit fixed places in the header: the fingerprint at byte 8, the four bytes of
    // the sample rate from byte 16, and the sample count at byte 22. A change to the file's layout
    // has to be followed here.
    const struct {
        const char* damage;
        std::function<void(std::string&)> apply;
    } cases[] = {
        {"empty", [](std::string& bytes) { bytes.clear(); }},
        {"cut inside the header", [](std::string& bytes) { bytes.resize(20); }},
        {"cut inside the samples", [](std::string& bytes) { bytes.resize(bytes.size() - 7); }},
        {"one sample changed", [](std::string& bytes) { bytes[bytes.size() / 2] ^= 0x10; }},
        {"other magic", [](std::string& bytes) { bytes[0] = 'X'; }},
        {"other fingerprint", [](std::string& bytes) { bytes[8] ^= 1; }},
        {"sample count too large", [](std::string& bytes) { bytes[22] = 0x7f; }},
        {"sample rate zeroed", [](std::string& bytes) { bytes.replace(16, 4, 4, '\0'); }},
        {"extra bytes", [](std::string& bytes) { bytes += "tail"; }},
    };
    const std::vector<std::int16_t> expected = Synthesised().samples;
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.damage);
        // Makes sure a good file exists before it is damaged. The first pass creates it; later
        // passes start from the one rewritten by the pass before.
        ASSERT_TRUE(SoundSynth::Build(kClip, &cache));
        std::string bytes = test::ReadFile(CachedFile());
        testCase.apply(bytes);
        test::WriteFile(CachedFile(), bytes);

        // A new capture for each case, so every kind of damage must give its own warning.
        LogCapture log;
        EXPECT_FALSE(cache.Load(kClip, FingerprintOf(kClip)));
        EXPECT_TRUE(log.Contains("warning: sound cache: " + CachedFile().string())) << log.Text();
        // The caller still gets a correct clip, and the same call replaces the damaged file, which
        // the reload below confirms.
        const std::optional<AudioClip> rebuilt = SoundSynth::Build(kClip, &cache);
        ASSERT_TRUE(rebuilt);
        EXPECT_EQ(rebuilt->samples, expected);
        const std::optional<AudioClip> reloaded = cache.Load(kClip, FingerprintOf(kClip));
        ASSERT_TRUE(reloaded) << "the damaged file is rewritten";
        EXPECT_EQ(reloaded->samples, expected);
    }
}

TEST_F(SoundClipCacheTest, StoringANewVersionRemovesTheOldOneAndNoTemporaryFileStays) {
    const AudioClip clip = Synthesised();
    ASSERT_TRUE(cache.Store(clip, 1));
    ASSERT_TRUE(cache.Store(clip, 2));
    // Another clip whose name merely begins the same; storing it must leave version 2 of the first
    // in place.
    ASSERT_TRUE(cache.Store(AudioClip{"audioButtonLong", clip.sampleRate, clip.samples}, 3));
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(cache.folder()))
        files.push_back(entry.path().filename());
    // A directory is listed in no fixed order, so the names are sorted before they are compared.
    // The comparison is exact, so a leftover temporary file would also show up.
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{cache.FileFor("audioButton", 2).filename(),
                                               cache.FileFor("audioButtonLong", 3).filename()}));
    EXPECT_FALSE(cache.Load("../audioButton", 2)) << "names are never paths";
}

TEST_F(SoundClipCacheTest, AnUnwritableCacheStillGivesTheClipAndSaysSoOnce) {
    // A plain file in place of the parent folder makes creating "sounds" fail for every user,
    // whereas permission bits would not stop root.
    test::WriteFile(root.Path() / "blocked", "a file where the folder should be");
    const SoundClipCache blocked(root.Path() / "blocked" / "sounds");
    LogCapture log;
    ASSERT_TRUE(SoundSynth::Build(kClip, &blocked));
    // A second clip through the same cache object meets the same failure, but must not log the
    // warning again.
    ASSERT_TRUE(SoundSynth::Build("Coin", &blocked));
    const std::string warning = "warning: sound cache: cannot create";
    const std::size_t first = log.Text().find(warning);
    ASSERT_NE(first, std::string::npos) << log.Text();
    EXPECT_EQ(log.Text().find(warning, first + 1), std::string::npos) << log.Text();
}

TEST(SoundClipCacheFolder, IsTheXdgCacheHomeElseTheHomeCache) {
    const test::TempDirectory root;
    const std::string home = root.Path().string() + "/home";
    const std::string xdg = root.Path().string() + "/xdg";
    test::ScopedEnvironment environment;
    environment.Set("XDG_CACHE_HOME", xdg.c_str()).Set("HOME", home.c_str());
    EXPECT_EQ(SoundClipCache::InUserCacheFolder()->folder(), std::filesystem::path(xdg) / "quorvex" / "sounds");
    // A relative path is passed over, as if the variable were not set, and the folder under HOME
    // is used.
    environment.Set("XDG_CACHE_HOME", "relative");
    EXPECT_EQ(SoundClipCache::InUserCacheFolder()->folder(),
              std::filesystem::path(home) / ".cache" / "quorvex" / "sounds");
    // With neither variable set there is no place for a cache, so the result is empty and a
    // warning says so.
    environment.Set("XDG_CACHE_HOME", nullptr).Set("HOME", nullptr);
    LogCapture log;
    EXPECT_FALSE(SoundClipCache::InUserCacheFolder());
    EXPECT_TRUE(log.Contains("warning: sound cache:")) << log.Text();
}

TEST(SoundFingerprint, FollowsEveryInput) {
    const SynthScore coin = *SoundSynth::Score("Coin");
    EXPECT_EQ(coin.Fingerprint(), SoundSynth::Score("Coin")->Fingerprint());
    // These variants change the peak, add a tone or add noise. If an input were left out of the
    // fingerprint, changing it would keep the old file valid and the cache would go on serving the
    // old sound.
    SynthScore louder = coin;
    louder.peak = 0.9f;
    SynthScore longer = coin;
    longer.Add(SynthTone{.start = 0.3f});
    SynthScore noisier = coin;
    noisier.Add(SynthNoise{.cutoff = 900});
    SynthScore reseeded = SynthScore(7);
    for (const SynthScore* changed : {&louder, &longer, &noisier, &reseeded})
        EXPECT_NE(changed->Fingerprint(), coin.Fingerprint());
    EXPECT_NE(SoundSynth::Score("audioPoNear")->Fingerprint(), SoundSynth::Score("audioPoFar")->Fingerprint());
}

TEST(SoundsOnDemand, AreMadeOnlyWhenFirstAskedFor) {
    AudioClips::Clear();
    // Registers the maker without a cache. The count stays 0 because nothing has been asked for
    // yet.
    SoundSynth::RegisterOnDemand(std::nullopt);
    EXPECT_EQ(AudioClips::Count(), 0u);
    const std::shared_ptr<const AudioClip> coin = AudioClips::Get("Coin");
    ASSERT_TRUE(coin);
    EXPECT_EQ(coin->samples, SoundSynth::Score("Coin")->Render("Coin").samples);
    // Compares the pointers, so the second request must return the same object and not an equal
    // copy.
    EXPECT_EQ(AudioClips::Get("Coin"), coin) << "made once";
    EXPECT_FALSE(AudioClips::Get("NoSuchClip"));
    // The unknown name asked for above has left no entry behind.
    EXPECT_EQ(AudioClips::Count(), 1u);
    // The maker goes too, since otherwise a later test asking for a clip would have it made on
    // demand.
    AudioClips::SetMaker(nullptr);
    AudioClips::Clear();
}

TEST(SoundClipLoaderTest, SynthesisesWhatTheCacheLacksOnAWorkerAndOnlyThat) {
    const test::TempDirectory root;
    AudioClips::Clear();
    {
        // Its own scope ends this loader before the registry is cleared and the second one starts
        // on the same folder.
        SoundClipLoader cold(SoundClipCache(root.Path()));
        EXPECT_EQ(cold.synthesising(), SoundSynth::kClipNames.size());
        const std::shared_ptr<const AudioClip> coin = AudioClips::Get("Coin");
        ASSERT_TRUE(coin) << "a clip asked for early waits for the worker";
        EXPECT_EQ(coin->samples, SoundSynth::Score("Coin")->Render("Coin").samples);
        // Only after Finish is every clip sure to be registered, so the count is read after it.
        cold.Finish();
        EXPECT_EQ(AudioClips::Count(), SoundSynth::kClipNames.size());
    }
    const std::vector<AudioClip> expected = SoundSynth::BuildAll();
    AudioClips::Clear();
    // The folder now holds what the first loader synthesised, so nothing is left to make, and the
    // clips compared below come from the files.
    SoundClipLoader warm(SoundClipCache(root.Path()));
    EXPECT_EQ(warm.synthesising(), 0u);
    ASSERT_EQ(AudioClips::Count(), SoundSynth::kClipNames.size()) << "all there before Finish";
    for (const AudioClip& clip : expected) EXPECT_EQ(AudioClips::Get(clip.name)->samples, clip.samples) << clip.name;
    AudioClips::Clear();
}

}  // namespace
}  // namespace qv
