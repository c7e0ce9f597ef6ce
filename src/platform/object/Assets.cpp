#include "platform/object/Assets.h"

#include <cstdlib>

namespace qv {
namespace {
std::filesystem::path& RootStorage() {
    static std::filesystem::path root = [] {
        const char* fromEnvironment = std::getenv("QV_ASSETS");
        return std::filesystem::path(fromEnvironment != nullptr && *fromEnvironment ? fromEnvironment : "assets");
    }();
    return root;
}
}  // namespace

void Assets::SetRoot(std::filesystem::path root) { RootStorage() = std::move(root); }

const std::filesystem::path& Assets::Root() { return RootStorage(); }

std::filesystem::path Assets::Path(std::string_view relative) { return RootStorage() / relative; }

}  // namespace qv
