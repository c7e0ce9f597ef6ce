/*
 * Measures a key-value store on disk from two sides: a batch of writes made durable by one Flush,
 * and a single repeated read. Each benchmark builds its own StoreFixture, which opens a store in a
 * new folder and deletes the folder at the end, so no values carry over between runs. Store() can
 * be null and is checked before use.
 */
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/store/KeyValueStore.h"
#include "support/AllocationCounter.h"

namespace qv {
namespace {

constexpr int kKeyCount = 50;

// The store lives under the temporary folder (set TMPDIR to measure another disk).
class StoreFixture {
public:
    StoreFixture() {
        // mkdtemp overwrites the six X characters in place, so it needs a writable string, and the
        // path is taken only once the folder exists.
        std::string pattern = (std::filesystem::temp_directory_path() / "qv-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) directory_ = pattern;
        store_ = KeyValueStore::Open(directory_);
        for (int i = 0; i < kKeyCount; ++i) keys_.push_back("SaveKey" + std::to_string(i));
    }
    ~StoreFixture() {
        // Closes the store before its folder goes; left to member destruction, it would close only
        // after the removal.
        store_.reset();
        std::error_code ignored;
        // The error_code overload reports failure without throwing, which a destructor must not
        // do.
        std::filesystem::remove_all(directory_, ignored);
    }

    KeyValueStore* Store() { return store_.get(); }
    const std::vector<std::string>& Keys() const { return keys_; }

private:
    std::filesystem::path directory_;
    std::unique_ptr<KeyValueStore> store_;
    std::vector<std::string> keys_;
};

// One save call per key, as a run end with many changed values would do, committed by one Flush.
void BM_SetFiftyKeysAndFlush(benchmark::State& state) {
    StoreFixture fixture;
    if (fixture.Store() == nullptr) return state.SkipWithError("store did not open");
    KeyValueStore& store = *fixture.Store();
    // Makes every write a real change: key 1 gets "1001" in the first round and "2001" in the
    // second.
    int round = 0;
    for (auto _ : state) {
        ++round;
        for (int i = 0; i < kKeyCount; ++i) {
            if (i % 2 == 0) {
                store.SetInt(fixture.Keys()[i], round + i);
            } else {
                store.SetString(fixture.Keys()[i], std::to_string(round * 1000 + i));
            }
        }
        if (!store.Flush()) return state.SkipWithError("flush failed");
    }
    state.SetItemsProcessed(state.iterations() * kKeyCount);
}
BENCHMARK(BM_SetFiftyKeysAndFlush)->Unit(benchmark::kMicrosecond);

void BM_GetStringFromCache(benchmark::State& state) {
    StoreFixture fixture;
    if (fixture.Store() == nullptr) return state.SkipWithError("store did not open");
    KeyValueStore& store = *fixture.Store();
    for (const std::string& key : fixture.Keys()) store.SetString(key, "001;002;003");
    // A reference into the fixture's vector, here to "SaveKey25", so the lookup builds no key
    // string of its own.
    const std::string& key = fixture.Keys()[kKeyCount / 2];
    const std::size_t allocationsBefore = bench::AllocationCount();
    for (auto _ : state) benchmark::DoNotOptimize(store.GetString(key, "default"));
    state.counters["allocs/op"] = benchmark::Counter(static_cast<double>(bench::AllocationCount() - allocationsBefore) /
                                                     static_cast<double>(state.iterations()));
}
BENCHMARK(BM_GetStringFromCache);

}  // namespace
}  // namespace qv
BENCHMARK_MAIN();
