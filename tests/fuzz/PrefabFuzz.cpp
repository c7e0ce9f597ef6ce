// Prefab files as the game loads them, from disk, beside the prefabs they may instance or name.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "fuzz/FuzzTypes.h"
#include "platform/loop/Engine.h"
#include "platform/object/Assets.h"
#include "platform/object/SceneData.h"

namespace {

// The process id gives parallel fuzzing processes a directory each, so they do not overwrite one
// another's input.
const std::filesystem::path& Root() {
    static const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("qv-fuzz-prefab-" + std::to_string(::getpid()));
    return root;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    RegisterFuzzTypes();
    // A former process with the same id may have left its directory behind.
    std::filesystem::remove_all(Root());
    std::filesystem::create_directories(Root());
    std::filesystem::copy(std::filesystem::path(QV_FUZZ_ASSETS) / "prefabs", Root() / "prefabs",
                          std::filesystem::copy_options::recursive);
    qv::Assets::SetRoot(Root());
    // The path was built before this handler was registered, so it is destroyed after the handler
    // has run.
    std::atexit([] { std::filesystem::remove_all(Root()); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Replaces the previous input; the temporary stream closes here, before the prefab is read.
    std::ofstream(Root() / "prefabs/Fuzz.json", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    qv::Engine engine;
    // The result is ignored, because refusing a bad file is a valid outcome.
    qv::SceneData::Prefab("Fuzz");
    return 0;
}
