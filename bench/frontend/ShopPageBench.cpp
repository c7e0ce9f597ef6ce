#include <benchmark/benchmark.h>

#include "core/Modules.h"
#include "frontend/texts/AllLanguages.h"
#include "platform/loop/Engine.h"
#include "platform/object/Assets.h"
#include "platform/object/GameObject.h"
#include "platform/object/Instantiate.h"
#include "platform/object/SceneData.h"
#include "platform/store/KeyValueStore.h"
#include "platform/store/Prefs.h"
#include "platform/ui/InterfaceSystem.h"
#include "support/AllocationCounter.h"

namespace qv {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
// Long enough for the best-score count-up to end.
constexpr int kSettleFrames = 240;

void ReportAllocations(benchmark::State& state, std::size_t before, const char* name) {
    const double allocations = static_cast<double>(bench::AllocationCount() - before);
    state.counters[name] = benchmark::Counter(allocations / static_cast<double>(state.iterations()));
}

// The shop page's root with the shipped page under it, as the main scene holds it.
class ShopPage {
public:
    ShopPage() {
        Assets::SetRoot(QV_ASSETS);
        if (!AllLanguages::IsLoaded()) AllLanguages::Load();
        Prefs::Use(KeyValueStore::OpenInMemory());
        Modules::totalCoin = 52000;
        Modules::totalScore = 8750;
        root = &GameObject::Create("containShopItem");
        Modules::containShopItem = root;
    }
    ~ShopPage() {
        Modules::containShopItem = nullptr;
        Prefs::Close();
    }

    // Builds the page from its prefab (read and parsed unless already cached) and opens it.
    bool Build() {
        const GameObject* prefab = SceneData::Prefab("pages/PageShopItems");
        if (prefab == nullptr) return false;
        page = &Instantiate(*prefab, &root->transform());
        page->name = "MainCamera";
        page->SetActive(true);
        return page->SendMessage("CallStart");
    }
    // Opens the page already built, as the main page's shop button does.
    void Reopen() {
        root->SetActive(false);
        root->SetActive(true);
        page->SendMessage("CallStart");
    }
    void Frame() {
        engine.Tick(kFrame);
        engine.GetOrCreateSystem<InterfaceSystem>().BuildFrame();
    }
    void Remove() {
        GameObject::Destroy(page);
        engine.Tick(kFrame);
    }

    Engine engine;
    GameObject* root = nullptr;
    GameObject* page = nullptr;
};

// The first open of a launch: the prefab read, parsed and checked, the page built, opened and drawn once.
void BM_ShopFirstOpen(benchmark::State& state) {
    ShopPage shop;
    for (auto _ : state) {
        SceneData::ClearPrefabs();
        if (!shop.Build()) return state.SkipWithError("the shop page could not be built");
        shop.Frame();
        state.PauseTiming();
        shop.Remove();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ShopFirstOpen)->Unit(benchmark::kMillisecond);

// A later open: the page is shown again, its texts and balances refreshed, and drawn once.
void BM_ShopLaterOpen(benchmark::State& state) {
    ShopPage shop;
    if (!shop.Build()) return state.SkipWithError("the shop page could not be built");
    shop.Frame();
    for (auto _ : state) {
        shop.Reopen();
        shop.Frame();
    }
}
BENCHMARK(BM_ShopLaterOpen)->Unit(benchmark::kMicrosecond);

// A steady frame with the page shown: the engine tick and the interface draw list.
void BM_ShopSteadyFrame(benchmark::State& state) {
    ShopPage shop;
    if (!shop.Build()) return state.SkipWithError("the shop page could not be built");
    for (int frame = 0; frame < kSettleFrames; ++frame) shop.Frame();
    const std::size_t before = bench::AllocationCount();
    for (auto _ : state) shop.Frame();
    ReportAllocations(state, before, "allocs/frame");
}
BENCHMARK(BM_ShopSteadyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qv
