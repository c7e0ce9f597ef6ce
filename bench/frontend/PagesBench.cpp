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

// A page of the game and the hub field that holds its root.
struct PageKind {
    const char* prefab;
    GameObject** root;
};
const PageKind kShop{"pages/PageShopItems", &Modules::containShopItem};
const PageKind kHero{"pages/PageConstructHero", &Modules::containHeroConstruct};
const PageKind kResults{"pages/PageAchievement", &Modules::containAchievement};
const PageKind kNewBest{"pages/PageHighScore", &Modules::containHighScore};
const PageKind kMysteryBox{"pages/PageOpenMysteryBox", &Modules::containOpenBox};

// A page's root with the shipped page under it, as the main scene holds it, and the character catalog the
// hero page shows.
class PageUnderTest {
public:
    explicit PageUnderTest(const PageKind& kind) : kind_(kind) {
        Assets::SetRoot(QV_ASSETS);
        if (!AllLanguages::IsLoaded()) AllLanguages::Load();
        Prefs::Use(KeyValueStore::OpenInMemory());
        Modules::totalCoin = 52000;
        Modules::totalScore = 8750;
        Modules::totalMysteryBox = 1;
        root = &GameObject::Create("pageRoot");
        *kind_.root = root;
        MakeCatalog();
    }
    ~PageUnderTest() {
        Modules::RestoreAll();
        Prefs::Close();
    }

    // The character catalog as the loading scene leaves it; made again when the prefab cache was emptied.
    void MakeCatalog() {
        if (catalog_ != nullptr) engine.DestroyImmediate(catalog_);
        const GameObject* prefab = SceneData::Prefab("catalog/ListCharacterUse");
        if (prefab == nullptr) return;
        catalog_ = &Instantiate(*prefab);
        catalog_->SetActive(true);
        engine.Tick(kFrame);
    }

    // Builds the page from its prefab (read and parsed unless already cached) and opens it.
    bool Build() {
        const GameObject* prefab = SceneData::Prefab(kind_.prefab);
        if (prefab == nullptr) return false;
        page = &Instantiate(*prefab, &root->transform());
        page->name = "MainCamera";
        page->SetActive(true);
        return page->SendMessage("CallStart");
    }
    // Opens the page already built, as the main page's buttons do.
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

private:
    const PageKind& kind_;
    GameObject* catalog_ = nullptr;
};

// The first open of a launch: the prefab read, parsed and checked, the page built, opened and drawn once.
void BM_FirstOpen(benchmark::State& state, const PageKind& kind) {
    PageUnderTest page(kind);
    for (auto _ : state) {
        state.PauseTiming();
        SceneData::ClearPrefabs();
        page.MakeCatalog();
        state.ResumeTiming();
        if (!page.Build()) return state.SkipWithError("the page could not be built");
        page.Frame();
        state.PauseTiming();
        page.Remove();
        state.ResumeTiming();
    }
}

// A later open: the page is shown again, its texts and balances refreshed, and drawn once.
void BM_LaterOpen(benchmark::State& state, const PageKind& kind) {
    PageUnderTest page(kind);
    if (!page.Build()) return state.SkipWithError("the page could not be built");
    page.Frame();
    for (auto _ : state) {
        page.Reopen();
        page.Frame();
    }
}

// A steady frame with the page shown: the engine tick and the interface draw list.
void BM_SteadyFrame(benchmark::State& state, const PageKind& kind) {
    PageUnderTest page(kind);
    if (!page.Build()) return state.SkipWithError("the page could not be built");
    for (int frame = 0; frame < kSettleFrames; ++frame) page.Frame();
    const std::size_t before = bench::AllocationCount();
    for (auto _ : state) page.Frame();
    ReportAllocations(state, before, "allocs/frame");
}
#define QV_PAGE_BENCHMARKS(name, kind)                                          \
    BENCHMARK_CAPTURE(BM_FirstOpen, name, kind)->Unit(benchmark::kMillisecond); \
    BENCHMARK_CAPTURE(BM_LaterOpen, name, kind)->Unit(benchmark::kMicrosecond); \
    BENCHMARK_CAPTURE(BM_SteadyFrame, name, kind)->Unit(benchmark::kMicrosecond)

QV_PAGE_BENCHMARKS(Shop, kShop);
QV_PAGE_BENCHMARKS(Hero, kHero);
QV_PAGE_BENCHMARKS(Results, kResults);
QV_PAGE_BENCHMARKS(NewBest, kNewBest);
QV_PAGE_BENCHMARKS(MysteryBox, kMysteryBox);

}  // namespace
}  // namespace qv
