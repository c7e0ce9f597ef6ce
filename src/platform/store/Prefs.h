#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/store/KeyValueStore.h"

namespace qv {

// The game's global access to the current key-value store. Until Open succeeds, and whenever the data directory
// is unusable, an in-memory store stands in: the game runs, and nothing it saves persists.
class Prefs {
public:
    // Opens the store in dataDirectory as the current one. False (the reason logged) when it falls back to memory.
    static bool Open(const std::filesystem::path& dataDirectory);
    // Makes `store` the current one; null puts a fresh in-memory store in its place.
    static void Use(std::unique_ptr<KeyValueStore> store);
    // Closes the current store after one more flush of what is still pending; false, with what is lost logged, when
    // that flush fails too.
    static bool Close();
    static KeyValueStore& Store();

    static std::string GetString(std::string_view key, std::string_view defaultValue = {}) {
        return Store().GetString(key, defaultValue);
    }
    static int GetInt(std::string_view key, int defaultValue = 0) { return Store().GetInt(key, defaultValue); }
    static bool HasKey(std::string_view key) { return Store().HasKey(key); }
    static bool SetString(std::string_view key, std::string_view value) { return Store().SetString(key, value); }
    static bool SetInt(std::string_view key, int value) { return Store().SetInt(key, value); }
    static void DeleteKey(std::string_view key) { Store().DeleteKey(key); }
    static void DeleteAll() { Store().DeleteAll(); }
    static bool Flush() { return Store().Flush(); }

private:
    static std::unique_ptr<KeyValueStore>& Current();
};

}  // namespace qv
