// Automation scripts: any text parses to steps or to an error naming the line.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/AutomationScript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    qv::AutomationScript::Parse(std::string(reinterpret_cast<const char*>(data), size), error);
    return 0;
}
