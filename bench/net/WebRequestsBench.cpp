#include "platform/net/LoopbackServer.h"
#include "platform/net/WebRequests.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace qv {
namespace {

constexpr int kRequestsPerBatch = 100;

void FetchBatch(WebRequests& web, const std::string& url, std::vector<std::shared_ptr<WebRequest>>& batch) {
    batch.clear();
    for (int i = 0; i < kRequestsPerBatch; ++i) batch.push_back(web.Get(url));
    while (web.InFlight() > 0) web.Poll();
}

// A batch of score-board sized replies, fetched concurrently and polled to completion, as frames would.
// The server listens with a backlog of 5, so a burst of new connections can lose a SYN and stall for the 1 s
// retransmit; the untimed first batch opens the connections that the timed ones reuse.
void BM_HundredRequestsPolled(benchmark::State& state) {
    test::LoopbackServer server([](httplib::Server& routes) {
        routes.new_task_queue = [] { return new httplib::ThreadPool(64); };
        routes.set_keep_alive_max_count(1'000'000);
        routes.Get("/board", [](const httplib::Request&, httplib::Response& reply) {
            reply.set_content(std::string(600, 'r'), "text/plain");
        });
    });
    WebRequests web(static_cast<std::size_t>(state.range(0)));
    const std::string url = server.Url("/board");
    std::vector<std::shared_ptr<WebRequest>> batch;
    FetchBatch(web, url, batch);
    int failures = 0;
    for (auto _ : state) {
        FetchBatch(web, url, batch);
        for (const auto& request : batch) failures += request->Error().empty() ? 0 : 1;
    }
    state.SetItemsProcessed(state.iterations() * kRequestsPerBatch);
    state.counters["failures"] = failures;
}
BENCHMARK(BM_HundredRequestsPolled)->ArgName("cap")->Arg(8)->Arg(32)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace qv

BENCHMARK_MAIN();
