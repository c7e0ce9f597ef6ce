// Settings, catalog and text files as the game reads them, from disk: the first byte picks the kind of
// file, the rest is its text.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>

#include <unistd.h>

#include "data/SaveLoadData.h"
#include "frontend/dialogs/LinkSettings.h"
#include "frontend/dialogs/RewardSettings.h"
#include "frontend/pages/ShopCatalog.h"
#include "frontend/texts/AllLanguages.h"
#include "online/OnlineSettings.h"
#include "platform/device/Log.h"
#include "platform/loop/Engine.h"
#include "platform/object/Assets.h"
#include "runner/CharacterFile.h"

namespace {

struct Kind {
    const char* file;
    std::function<void()> read;
};

// Seeds begin with their kind's index in this list.
const std::array<Kind, 7> kKinds{{
    {"settings/online.json", [] { qv::OnlineSettings::Load(""); }},
    {"settings/links.json", [] { qv::LinkSettings::Read(); }},
    {"settings/rewards.json", [] { qv::RewardSettings::Reload(); }},
    {"settings/save.json", [] { qv::SaveLoadData::LoadDefaultKey(); }},
    {"texts/AllLanguages.json", [] { qv::AllLanguages::Load(); }},
    {"catalog/shop.json", [] { qv::ShopCatalog::Read(); }},
    {"characters/901.json", [] { qv::CharacterFile::Read("901"); }},
}};

const std::filesystem::path& Root() {
    static const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("qv-fuzz-datafile-" + std::to_string(::getpid()));
    return root;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::filesystem::remove_all(Root());
    for (const char* folder : {"settings", "texts", "catalog", "characters"})
        std::filesystem::create_directories(Root() / folder);
    qv::Assets::SetRoot(Root());
    qv::Log::SetSink([](qv::LogLevel, std::string_view) {});  // every broken input is logged; nobody reads it
    std::atexit([] { std::filesystem::remove_all(Root()); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const Kind& kind = kKinds[data[0] % kKinds.size()];
    std::ofstream(Root() / kind.file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
    qv::Engine engine;
    kind.read();
    return 0;
}
