/*
 * Keeps mesh builders by name and runs each on the first Find for it.
 */
#include "platform/render/MeshLibrary.h"

#include <memory>

#include "platform/object/NamedRegistry.h"

namespace qv {
namespace {

struct Entry {
    MeshLibrary::Builder builder;
    std::unique_ptr<MeshData> built;
};

NamedRegistry<Entry>& Entries() {
    // Created on the first call, so registration works even from another file's static
    // initialisers.
    static NamedRegistry<Entry> entries("mesh");
    return entries;
}

}  // namespace

void MeshLibrary::Add(std::string_view name, std::string_view owner, Builder builder) {
    Entries().Add(name, owner, Entry{std::move(builder), nullptr});
}

const MeshData* MeshLibrary::Find(std::string_view name) {
    Entry* entry = Entries().Find(name);
    if (entry == nullptr) return nullptr;
    // The test is on the pointer, so even a mesh without vertices counts as built.
    if (!entry->built) entry->built = std::make_unique<MeshData>(entry->builder());
    return entry->built.get();
}

}  // namespace qv
