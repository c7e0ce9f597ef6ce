// Scene files as the loader meets them: parsed with the nesting bound, then built through the field lists.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/FuzzTypes.h"
#include "platform/loop/Engine.h"
#include "platform/object/Assets.h"
#include "platform/object/JsonReader.h"
#include "platform/object/SceneData.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    RegisterFuzzTypes();
    qv::Assets::SetRoot(QV_FUZZ_ASSETS);  // prefabs the inputs may name
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    nlohmann::json parsed;
    std::string problem;
    if (!qv::JsonReader::Parse({reinterpret_cast<const char*>(data), size}, parsed, problem)) return 0;
    qv::Engine engine;
    std::vector<std::string> errors;
    qv::SceneData::BuildScene(engine.activeScene(), parsed, "scenes/Fuzz.json", errors);
    return 0;
}
