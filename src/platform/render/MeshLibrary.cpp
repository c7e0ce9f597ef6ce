#include "platform/render/MeshLibrary.h"

#include <map>
#include <memory>

namespace qv {
namespace {

struct Entry {
    MeshLibrary::Builder builder;
    std::unique_ptr<MeshData> built;
};

std::map<std::string, Entry, std::less<>>& Entries() {
    static std::map<std::string, Entry, std::less<>> entries;
    return entries;
}

}  // namespace

bool MeshLibrary::Add(std::string name, Builder builder) {
    Entries()[std::move(name)] = Entry{std::move(builder), nullptr};
    return true;
}

const MeshData* MeshLibrary::Find(std::string_view name) {
    const auto found = Entries().find(name);
    if (found == Entries().end()) return nullptr;
    Entry& entry = found->second;
    if (!entry.built) entry.built = std::make_unique<MeshData>(entry.builder());
    return entry.built.get();
}

std::vector<std::string> MeshLibrary::Names() {
    std::vector<std::string> names;
    for (const auto& [name, entry] : Entries()) names.push_back(name);
    return names;
}

}  // namespace qv
