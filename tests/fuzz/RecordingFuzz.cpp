// Recordings as --replay reads them: any content loads or is refused with a reason, and what loads saves and
// loads again to the same facts and events. Each input is read as it stands and once more sealed with its
// checksum, so the lines behind the checksum are reached too.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include <unistd.h>

#include "platform/input/InputRecording.h"

namespace {

constexpr const char* kVersion = "1.0";

// The file loaded recordings are saved to; it goes when the fuzzer exits.
class SavedCopy {
public:
    SavedCopy()
        : file_(std::filesystem::temp_directory_path() /
                ("quorvex-fuzz-recording-" + std::to_string(::getpid()) + ".rec")) {}
    ~SavedCopy() {
        std::error_code ignored;
        std::filesystem::remove(file_, ignored);
    }
    const std::filesystem::path& file() const { return file_; }

private:
    std::filesystem::path file_;
};

const std::filesystem::path& SavedFile() {
    static const SavedCopy copy;
    return copy.file();
}

std::string Saved(const qv::InputRecording& recording) {
    std::string error;
    if (!recording.Save(SavedFile(), error)) std::abort();  // what loads is made of single words and sane numbers
    std::ifstream in(SavedFile(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Saved and loaded again, a recording holds the same facts, events and text, frame for frame.
void SavesAndLoadsTheSame(const qv::InputRecording& recording) {
    const std::string text = Saved(recording);
    std::string error;
    const std::optional<qv::InputRecording> again = qv::InputRecording::Load(SavedFile(), kVersion, error);
    if (!again || again->facts() != recording.facts() || Saved(*again) != text) std::abort();
}

void Read(const std::string& content) {
    std::string error;
    const std::optional<qv::InputRecording> recording = qv::InputRecording::Parse(content, "fuzz", kVersion, error);
    if (!recording) {
        if (error.empty()) std::abort();  // a refusal always says why
        return;
    }
    SavesAndLoadsTheSame(*recording);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string content(reinterpret_cast<const char*>(data), size);
    Read(content);
    Read(qv::InputRecording::Sealed(content));
    return 0;
}
