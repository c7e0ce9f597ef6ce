/*
 * Times the layout of one long label in Latin and in Chinese, then a whole engine frame over
 * thirty labels. The two label cases share one routine and differ just in text and font, while the
 * frame case builds its own canvas inside an engine. Both routes do some untimed work first, so
 * that their loops measure the settled state.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "platform/loop/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FontLibrary.h"
#include "platform/ui/InterfaceSystem.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/UiRect.h"
#include "support/AllocationCounter.h"

namespace qv {
namespace {

// About 200 characters each: the longest kind of note the pages show, one with a colour span.
const std::string kLatinNote =
    "While running, you will see different items on your way. Pick them up, if you collect the "
    "<color=green>necessary</color> number, you will be rewarded with the gift as shown above, and with a few more "
    "coins. Good luck, runner!";
const std::string kCjkNote =
    "跑步时，你会在路上看到不同的物品。 把它们捡起来，如果你收集到必要的数量， 你将获得上面显示的礼物。 "
    "跑步时，你会在路上看到不同的物品。 把它们捡起来，如果你收集到必要的数量， 你将获得上面显示的礼物。 "
    "跑步时，你会在路上看到不同的物品。 把它们捡起来，如果你收集到必要的数量， 你将获得上面显示的礼物。 "
    "跑步时，你会在路上看到不同的物品。 把它们捡起来";

// Wrapping and glyph lookup of a whole label, with the atlas already holding its glyphs.
void LayOutWarm(benchmark::State& state, const std::string& source, const char* font) {
    const MarkedText text = TextMarkup::Parse(source);
    FontChain& chain = FontLibrary::Shared().FindOrDefault(font);
    GlyphAtlas& atlas = FontLibrary::Shared().atlas();
    TextLayout layout;
    // Built once outside the timed loop, so that adding glyphs to the shared atlas is not charged
    // to the first iteration.
    layout.Build(text, chain, atlas, {}, {400, 300}, 2);
    for (auto _ : state) {
        layout.Build(text, chain, atlas, {}, {400, 300}, 2);
        // Marks the glyph data as used, so the optimiser cannot drop the work of an iteration.
        benchmark::DoNotOptimize(layout.glyphs().data());
    }
    state.counters["chars"] = static_cast<double>(text.text.size());
    state.counters["lines"] = static_cast<double>(layout.lines().size());
}

void BM_LayOutLatinLabel(benchmark::State& state) { LayOutWarm(state, kLatinNote, "Body-EN"); }
void BM_LayOutChineseLabel(benchmark::State& state) { LayOutWarm(state, kCjkNote, "Body-CN"); }

// A page of 30 unchanged labels: layout, cached text and the draw list, as every frame does.
void BM_BuildFrameOf30Labels(benchmark::State& state) {
    Engine engine;
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<Canvas>();
    for (int i = 0; i < 30; ++i) {
        GameObject& object = GameObject::Create("Label", &canvas.transform());
        UiRect& rect = object.AddComponent<UiRect>();
        // Rows are 26 apart against a height of 24: label 0 sits at 380 and label 29 at 380 - 26 *
        // 29 = -374.
        rect.anchoredPosition = {0, 380.0f - 26.0f * static_cast<float>(i)};
        rect.sizeDelta = {440, 24};
        object.AddComponent<Label>().text = "Label number " + std::to_string(i) + " <color=lime>GO</color>";
    }
    InterfaceSystem& ui = engine.GetOrCreateSystem<InterfaceSystem>();
    ui.SetScreenSize({960, 1600});
    // Three frames run before the allocation count is taken, which keeps first-frame set-up out of
    // allocs/frame.
    for (int warm = 0; warm < 3; ++warm) engine.Tick(1.0f / 60.0f);
    const std::size_t allocationsBefore = bench::AllocationCount();
    for (auto _ : state) engine.Tick(1.0f / 60.0f);
    const double allocations = static_cast<double>(bench::AllocationCount() - allocationsBefore);
    // An average over the timed frames: 50 allocations in 100 iterations report 0.5.
    state.counters["allocs/frame"] = benchmark::Counter(allocations / static_cast<double>(state.iterations()));
    state.counters["vertices"] = static_cast<double>(ui.drawList().vertices.size());
}

BENCHMARK(BM_LayOutLatinLabel);
BENCHMARK(BM_LayOutChineseLabel);
BENCHMARK(BM_BuildFrameOf30Labels);

}  // namespace
}  // namespace qv

BENCHMARK_MAIN();
