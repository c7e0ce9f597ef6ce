/*
 * Holds the one current store behind static calls. Open and Use replace it, Close flushes and
 * drops it, and Store creates an in-memory one on demand whenever none is set.
 */
#include "platform/store/Prefs.h"

#include <cstdlib>

#include "platform/device/Log.h"

namespace qv {

// A function-local static is built on first use, so even code running during static initialization
// finds it ready.
std::unique_ptr<KeyValueStore>& Prefs::Current() {
    static std::unique_ptr<KeyValueStore> store;
    return store;
}

bool Prefs::Open(const std::filesystem::path& dataDirectory) {
    std::unique_ptr<KeyValueStore> store = KeyValueStore::Open(dataDirectory);
    const bool persistent = store != nullptr;
    if (!persistent) Log::Error("store: saved progress will not persist in this session");
    // After a failed open this stores null, and the next Store call creates the in-memory store.
    Use(std::move(store));
    return persistent;
}

void Prefs::Use(std::unique_ptr<KeyValueStore> store) { Current() = std::move(store); }

bool Prefs::Close() {
    std::unique_ptr<KeyValueStore>& current = Current();
    const bool flushed = current == nullptr || current->FlushBeforeClosing();
    Use(nullptr);
    return flushed;
}

KeyValueStore& Prefs::Store() {
    std::unique_ptr<KeyValueStore>& current = Current();
    if (!current) current = KeyValueStore::OpenInMemory();
    // Only an allocation failure inside SQLite stops an in-memory store from opening.
    if (!current) std::abort();
    return *current;
}

}  // namespace qv
