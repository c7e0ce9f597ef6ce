// quorvex-rooms-load: races against any room node, measured against a bare ENet echo server in the same run.
//   quorvex-rooms-load --address HOST:PORT [--races 1000] [--threads 4] [--seconds 5] [--frame-bytes 2500]
//                      [--window 8]
// Each race is two peers in a room, both live views streaming at 10 frames a second: the p99 relay latency is
// the time from a frame's sending to its arrival at the rival. Then every peer keeps `window` frames under way
// to find the most the node relays; the echo server gets the same load with each frame coming back to its
// sender, over the same number of hops.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <thread>

#include "EchoServer.h"
#include "RaceLoad.h"

namespace {

using namespace std::chrono_literals;
using qv::bench::LoadPhase;
using qv::bench::LoadReport;
using qv::bench::RaceLoad;
using qv::bench::RaceLoadSettings;

// The values used for flags that are not given. The address has no default, so Parse refuses a
// command line without one.
struct Options {
    std::string address;
    int races = 1000;
    int threads = 4;
    int seconds = 5;
    int frameBytes = 2500;
    int window = 8;
};

// The merged result of one Measure call. Without ready both times stay zero, so check it before
// dividing by them.
struct Measured {
    LoadReport live;
    LoadReport saturated;
    std::chrono::duration<double> liveTime{};
    std::chrono::duration<double> saturatedTime{};
    bool ready = false;
};

// Puts one load on each thread, waits until every peer streams, then moves all threads through the
// measured phases by way of one shared atomic.
Measured Measure(const Options& options, const RaceLoadSettings& settings) {
    std::vector<std::unique_ptr<RaceLoad>> loads;
    // Rounded up so that no race is left over: 10 races on 4 threads give loads of 3, 3, 3 and 1,
    // while 5 races give 2, 2 and 1 and so start only three threads.
    const int perThread = (options.races + options.threads - 1) / options.threads;
    int expected = 0;
    for (int first = 0; first < options.races; first += perThread) {
        const int races = std::min(perThread, options.races - first);
        loads.push_back(std::make_unique<RaceLoad>(settings, first, races));
        expected += 2 * races;
    }
    std::atomic<int> phase{static_cast<int>(LoadPhase::settingUp)};
    std::vector<std::thread> threads;
    threads.reserve(loads.size());
    // The threads keep references to phase and to elements of loads, so loads must not grow from
    // here on, and both must outlive the join below.
    for (const auto& load : loads) threads.emplace_back([&phase, &load] { load->Run(phase); });

    Measured measured;
    const auto setUpEnd = std::chrono::steady_clock::now() + 60s;
    while (std::chrono::steady_clock::now() < setUpEnd && !measured.ready) {
        int streaming = 0;
        for (const auto& load : loads) streaming += load->StreamingPeers();
        measured.ready = streaming == expected;
        std::this_thread::sleep_for(50ms);
    }
    if (measured.ready) {
        // The peers already stream at their normal rate during this second, but the phase is still
        // settingUp, so no latencies are recorded.
        std::this_thread::sleep_for(1s);  // every view under way
        const auto phaseTime = std::chrono::seconds(options.seconds);
        auto start = std::chrono::steady_clock::now();
        phase = static_cast<int>(LoadPhase::liveViews);
        std::this_thread::sleep_for(phaseTime);
        // The time that really passed, since a sleep may last longer than asked and the rates are
        // divided by it.
        measured.liveTime = std::chrono::steady_clock::now() - start;
        start = std::chrono::steady_clock::now();
        phase = static_cast<int>(LoadPhase::saturating);
        std::this_thread::sleep_for(phaseTime);
        measured.saturatedTime = std::chrono::steady_clock::now() - start;
    }
    // Reached after a failed set-up as well; without it the threads would never leave Run and the
    // join would hang.
    phase = static_cast<int>(LoadPhase::stopping);
    for (std::thread& thread : threads) thread.join();
    // The loads write their reports without a lock, so they are merged only after every thread has
    // been joined.
    for (const auto& load : loads) {
        measured.live.Merge(load->live);
        measured.saturated.Merge(load->saturated);
    }
    return measured;
}

// Reads flags in pairs with their values and refuses unknown ones. Text that is not a number
// becomes 0 through atoi, which the range checks at the end turn away.
bool Parse(int argc, char** argv, Options& options) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view flag = argv[i];
        const char* value = argv[i + 1];
        if (flag == "--address") {
            options.address = value;
        } else if (flag == "--races") {
            options.races = std::atoi(value);
        } else if (flag == "--threads") {
            options.threads = std::atoi(value);
        } else if (flag == "--seconds") {
            options.seconds = std::atoi(value);
        } else if (flag == "--frame-bytes") {
            options.frameBytes = std::atoi(value);
        } else if (flag == "--window") {
            options.window = std::atoi(value);
        } else {
            return false;
        }
    }
    // The program name plus whole pairs makes argc odd, so an even count means a flag without its
    // value. A frame needs 8 bytes for its time stamp. A thread's 2047 races make 4094 peers,
    // within the 4095 that one ENet host allows.
    return argc % 2 == 1 && !options.address.empty() && options.races > 0 && options.threads > 0 &&
           options.seconds > 0 && options.frameBytes >= 8 && options.window > 0 &&
           (options.races + options.threads - 1) / options.threads <= 2047;
}

}  // namespace

// Measures the echo server first and the room node second, never both at once, so the two loads do
// not compete for the machine. Returns 2 for a bad command line and 1 when either set-up failed.
int main(int argc, char** argv) {
    Options options;
    if (!Parse(argc, argv, options)) {
        std::fprintf(stderr,
                     "usage: quorvex-rooms-load --address HOST:PORT [--races N] [--threads N] [--seconds N]"
                     " [--frame-bytes N] [--window N]\n");
        return 2;
    }
    const qv::bench::EchoServer echo;
    RaceLoadSettings settings;
    settings.frameBytes = options.frameBytes;
    settings.window = options.window;
    settings.address = echo.Address();
    settings.echo = true;
    Measured bare = Measure(options, settings);
    settings.address = options.address;
    settings.echo = false;
    // The process id keeps the room names of two runs on one machine apart: process 4242 names the
    // room of race 7 bench-4242-7.
    settings.roomPrefix = "bench-" + std::to_string(getpid());
    Measured relay = Measure(options, settings);
    if (!bare.ready || !relay.ready) {
        std::fprintf(stderr, "the %s did not get every peer streaming within a minute\n",
                     bare.ready ? "room node" : "echo server");
        return 1;
    }
    std::printf("%d races, %d views at 10 frames/s, %d-byte frames, %d driver threads\n", options.races,
                2 * options.races, options.frameBytes, options.threads);
    std::printf("%s\n", bare.live.Summary("echo 10 fps", bare.liveTime).c_str());
    std::printf("%s\n", relay.live.Summary("relay 10 fps", relay.liveTime).c_str());
    // Each frame that arrived while saturating left one latency, so their number over the time is
    // the rate: 500000 in 5 seconds is 100000 frames a second.
    const double bareRate = static_cast<double>(bare.saturated.latenciesMicros.size()) / bare.saturatedTime.count();
    const double relayRate = static_cast<double>(relay.saturated.latenciesMicros.size()) / relay.saturatedTime.count();
    std::printf("%s\n", bare.saturated.Summary("echo saturated", bare.saturatedTime).c_str());
    std::printf("%s\n", relay.saturated.Summary("relay saturated", relay.saturatedTime).c_str());
    std::printf("relay throughput / echo throughput = %.2f\n", bareRate > 0 ? relayRate / bareRate : 0.0);
    return 0;
}
