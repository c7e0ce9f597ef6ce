/*
 * Checks that recorded input plays back the same events and text on the same frames, and that Load
 * refuses files that are changed, cut short, malformed, from another version or not regular files.
 * A recording serves as the input layer's journal: in record mode Frame notes the events and text
 * it is given, in play mode it overwrites them with what was recorded. RecordSample saves a sample
 * that tests either load directly or first alter through Text and Write. The input layer is static
 * state, so the fixture resets it around every test.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/input/Input.h"
#include "platform/input/InputRecording.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

class InputRecordingTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time from writing to each
        // other's file.
        file = fs::temp_directory_path() / ("quorvex-recording-" + std::to_string(::getpid()) + ".txt");
        Input::Reset();
    }
    void TearDown() override {
        // The journals are locals of the test bodies and are gone by now, so the input layer must
        // let go of its pointer first.
        Input::SetJournal(nullptr);
        Input::Reset();
        fs::remove(file);
    }

    // Frames 3 and 4 of a run: a key tap at frame 3 (released by the input layer at frame 4), a drag, typed text.
    void RecordSample() const {
        InputRecording recording(InputRecording::Mode::record);
        recording.SetFact("game", "1.0");
        recording.SetFact("seed", "7");
        Input::SetJournal(&recording);
        // 0.1f here and 1.0f / 3 below have no short exact decimal form, so a format that rounds
        // on saving would show up on playback.
        std::vector<InputEvent> events = {{InputEvent::Kind::keyDown, {}, SDLK_LEFT},
                                          {InputEvent::Kind::pointerDown, {10.25f, 0.1f}, SDLK_UNKNOWN}};
        // A character of more than one byte shows that the text is kept byte for byte.
        std::string text = "é";
        recording.Frame(3, events, text);
        events = {{InputEvent::Kind::keyUp, {}, SDLK_LEFT},
                  {InputEvent::Kind::pointerMove, {1.0f / 3, 799}, SDLK_UNKNOWN}};
        text.clear();
        recording.Frame(4, events, text);
        std::string error;
        ASSERT_TRUE(recording.Save(file, error)) << error;
    }
    std::string Text() const {
        // Binary mode, here and in Write, keeps the bytes as they are, which matters because the
        // checksum covers them.
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    void Write(const std::string& text) const { std::ofstream(file, std::ios::binary) << text; }

    fs::path file;
};

TEST_F(InputRecordingTest, PlaysBackEveryFrameExactlyAndDropsLiveInput) {
    RecordSample();
    std::string error;
    std::optional<InputRecording> replay = InputRecording::Load(file, "1.0", error);
    ASSERT_TRUE(replay) << error;
    EXPECT_EQ(*replay->Fact("seed"), "7");

    std::vector<InputEvent> events = {{InputEvent::Kind::keyDown, {}, SDLK_SPACE}};  // live input, replaced
    std::string text = "live";
    // Nothing was recorded for frame 2, so playback must empty both the list and the text rather
    // than leave the live input in place.
    replay->Frame(2, events, text);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(text, "");
    replay->Frame(3, events, text);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].key, SDLK_LEFT);
    EXPECT_EQ(events[1].kind, InputEvent::Kind::pointerDown);
    EXPECT_EQ(events[1].position.x, 10.25f);
    EXPECT_EQ(events[1].position.y, 0.1f);
    EXPECT_EQ(text, "é");
    replay->Frame(4, events, text);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].kind, InputEvent::Kind::keyUp);
    EXPECT_EQ(events[1].position.x, 1.0f / 3);  // floats come back bit for bit
}

TEST_F(InputRecordingTest, TheInputLayerHandsEveryAppliedEventToItsJournal) {
    InputRecording recording(InputRecording::Mode::record);
    Input::SetJournal(&recording);
    Input::InjectKey(SDLK_UP);
    Input::BeginFrame();
    // One injected key gives two events: the press in the first BeginFrame and the release in this
    // one, hence the count of 2.
    Input::BeginFrame();  // the injected key's release
    EXPECT_EQ(recording.eventCount(), 2u);

    // A play-mode recording with no frames in it silences the input layer: the injected key never
    // shows as pressed.
    InputRecording silent(InputRecording::Mode::play);
    Input::SetJournal(&silent);
    Input::InjectKey(SDLK_DOWN);
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetKeyDown(SDLK_DOWN));
}

TEST_F(InputRecordingTest, RefusesADamagedRecordingOrOneFromAnotherVersion) {
    RecordSample();
    const std::string good = Text();
    const std::size_t event = good.find("event ");
    std::string flipped = good;
    // Skipping the six characters of "event " lands on the first digit of the frame number. The
    // sample starts at frame 3, so '3' becomes '5', which is still a number and leaves the
    // checksum to report the change.
    flipped[event + 6] = flipped[event + 6] == '3' ? '5' : '3';
    const struct {
        const char* name;
        std::string content;
        const char* version;
        const char* says;
    } cases[] = {
        {"a byte changed", flipped, "1.0", "is damaged: its checksum does not match"},
        {"cut short", good.substr(0, good.size() / 2), "1.0", "is damaged: it has no checksum"},
        {"empty", "", "1.0", "is damaged: it has no checksum"},
        {"another game version", good, "2.0", "was made by version 1.0 of the game, this is 2.0"},
    };
    for (const auto& c : cases) {
        Write(c.content);
        std::string error;
        // The third row's file is empty and the second has lost its last line, so both must fail
        // for want of a checksum, before any talk of versions.
        EXPECT_FALSE(InputRecording::Load(file, c.version, error)) << c.name;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.name << ": " << error;
    }
}

TEST_F(InputRecordingTest, RefusesAnotherFormatAndLinesOutOfRangeEvenWithAGoodChecksum) {
    // A checksum is no guard against a file made on purpose; the lines are still checked one by one.
    auto sealed = [](const std::string& body) {
        std::uint64_t hash = 14695981039346656037ull;
        for (const unsigned char byte : body) hash = (hash ^ byte) * 1099511628211ull;
        char hex[17];
        // A 64-bit value needs at most 16 hex digits. to_chars writes no terminating zero, so the
        // string is built from the range up to end.
        const auto end = std::to_chars(hex, hex + sizeof hex, hash, 16).ptr;
        return body + "checksum " + std::string(hex, end) + "\n";
    };
    // A valid opening, so in the rows that use it only the lines added after it can be the cause
    // of the refusal.
    const std::string head = "quorvex-input-recording 1\nfact game 1.0\n";
    const struct {
        const char* name;
        std::string body;
        const char* says;
    } cases[] = {
        {"format 2", "quorvex-input-recording 2\nfact game 1.0\n", "made by another version of the game"},
        {"unknown kind", head + "event 3 9 0 0 0\n", "out of order or out of range"},
        {"frames backwards", head + "event 5 0 1 1 0\nevent 4 0 1 1 0\n", "out of order or out of range"},
        {"not a number", head + "event 3 0 nan 1 0\n", "out of order or out of range"},
        {"trailing words", head + "event 3 0 1 1 0 extra\n", "does not read"},
        {"odd text", head + "text 3 abc\n", "a text line does not read"},
        {"a fact with a space", head + "fact scene Main Game\n", "not a name and a word"},
        {"an unknown line", head + "rm -rf /\n", "an unknown line"},
    };
    for (const auto& c : cases) {
        Write(sealed(c.body));
        std::string error;
        EXPECT_FALSE(InputRecording::Load(file, "1.0", error)) << c.name;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.name << ": " << error;
    }
}

TEST_F(InputRecordingTest, RefusesAPipeWithoutWaitingForAWriter) {
    // Opening a pipe for reading normally blocks until someone opens it for writing, and nobody
    // does here. If Load opened it that way, the test would hang instead of failing.
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    std::string error;
    EXPECT_FALSE(InputRecording::Load(file, "1.0", error));
    EXPECT_EQ(error, "the recording '" + file.string() + "' is not a regular file");
}

}  // namespace
}  // namespace qv
