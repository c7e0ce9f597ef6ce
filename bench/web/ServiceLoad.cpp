// Load driver for the game's web service: seeds players with score uploads, then measures score uploads, country
// boards and the game's mix of both (half each) from many concurrent keep-alive clients. Works against any
// server of the same requests.
//
//   quorvex-load --url http://127.0.0.1:8080/ [--clients 64] [--players 100000] [--seconds 5] [--skip-seed]
//                [--mix-only]

#include <httplib.h>

#include <atomic>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "LoadReport.h"

namespace {

using Clock = std::chrono::steady_clock;
using qv::bench::LoadReport;

constexpr const char* kCountries[] = {"VN", "US", "FR", "DE", "JP", "BR", "IN", "GB", "ES", "IT",
                                      "KR", "RU", "TH", "ID", "PL", "TR", "UA", "SE", "NO", "FI"};
constexpr int kMaxSeconds = 120;
constexpr int kMaxClients = 1024;

struct Options {
    std::string url;
    int clients = 64;
    int players = 100'000;
    int seconds = 5;
    bool seed = true;
    bool mixOnly = false;
};

// Accepts a whole decimal number from 1 to `maximum`. The end check rejects "64x", where
// from_chars stops early without an error. `value` may already be overwritten when this returns
// false, so the caller must not go on with it.
bool ParseInt(std::string_view text, int& value, int maximum) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size() && value > 0 && value <= maximum;
}

bool Parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view flag = argv[i];
        const bool hasValue = i + 1 < argc;
        if (flag == "--skip-seed") {
            options.seed = false;
        } else if (flag == "--mix-only") {
            options.mixOnly = true;
        } else if (flag == "--url" && hasValue) {
            options.url = argv[++i];
        } else if (flag == "--clients" && hasValue) {
            if (!ParseInt(argv[++i], options.clients, kMaxClients)) return false;
        } else if (flag == "--players" && hasValue) {
            if (!ParseInt(argv[++i], options.players, 10'000'000)) return false;
        } else if (flag == "--seconds" && hasValue) {
            if (!ParseInt(argv[++i], options.seconds, kMaxSeconds)) return false;
        } else {
            return false;
        }
    }
    return options.url.starts_with("http://") && options.url.ends_with("/");
}

// One keep-alive connection, as one game client would hold.
class LoadClient {
public:
    // Drops the trailing slash that Parse insists on, since each request path brings its own
    // leading one.
    explicit LoadClient(const std::string& url) : client_(url.substr(0, url.size() - 1)) {
        client_.set_keep_alive(true);
        // Turns off Nagle's algorithm, which could hold small writes back and add to the measured
        // latency.
        client_.set_tcp_nodelay(true);
        client_.set_read_timeout(10);
    }

    void PostScore(int player, int score, std::string_view country, LoadReport& report) {
        const std::string id = std::to_string(player);
        // The values go into the form body without percent-encoding, which works because they are
        // digits and two-letter codes. The plus in the name is a form-encoded space.
        Time(report, "/PostScoreQV.php",
             "table=useQuorvex&idUser=load-" + id + "&name=Player+" + id + "&avatar=Null&score=" +
                 std::to_string(score) + "&country=" + std::string(country) + "&win=0&lose=0&fail=0",
             "Done");
    }

    void CountryBoard(std::string_view country, LoadReport& report) {
        // The board's content depends on the stored scores, so no exact body is expected and
        // status 200 alone counts as success.
        Time(report, "/GetScoreCountryQV.php", "table=useQuorvex&limit=30&country=" + std::string(country), {});
    }

private:
    void Time(LoadReport& report, const char* path, const std::string& body, std::string_view expected) {
        const Clock::time_point start = Clock::now();
        const httplib::Result result = client_.Post(path, body, "application/x-www-form-urlencoded");
        const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count();
        report.latenciesMicros.push_back(static_cast<std::uint32_t>(micros));
        if (!result || result->status != 200 || (!expected.empty() && result->body != expected)) {
            if (report.failures++ == 0) {
                std::fprintf(
                    stderr, "first failure on %s: %s\n", path,
                    result ? std::to_string(result->status).c_str() : httplib::to_string(result.error()).c_str());
            }
        }
    }

    httplib::Client client_;
};

// Runs `work(client, random, report)` on every client until `more` says stop, and merges what they measured.
template <typename Work, typename More>
LoadReport RunClients(const Options& options, Work work, More more) {
    std::vector<LoadReport> reports(static_cast<std::size_t>(options.clients));
    std::vector<std::thread> threads;
    threads.reserve(static_cast<std::size_t>(options.clients));
    for (int index = 0; index < options.clients; ++index) {
        threads.emplace_back([&, index] {
            LoadClient client(options.url);
            std::mt19937 random(static_cast<unsigned>(index) * 7919u + 17u);
            LoadReport& report = reports[static_cast<std::size_t>(index)];
            while (more()) work(client, random, report);
        });
    }
    for (std::thread& thread : threads) thread.join();
    LoadReport merged;
    for (const LoadReport& report : reports) merged.Merge(report);
    return merged;
}

// Depends on the player number alone, so seeding and later uploads agree on a player's country:
// player 43 gives 43 % 20 = 3, "DE".
std::string_view CountryOf(int player) { return kCountries[player % std::size(kCountries)]; }

void Seed(const Options& options) {
    std::atomic<int> next{0};
    const Clock::time_point start = Clock::now();
    LoadReport report = RunClients(
        options,
        [&](LoadClient& client, std::mt19937& random, LoadReport& out) {
            // The atomic increment gives each player number to one client. The number must be
            // tested again, as several clients can pass the stop test together: with 100 players
            // and `next` at 99, two of them may draw 99 and 100, and the second has nothing to
            // post.
            const int player = next++;
            if (player >= options.players) return;
            client.PostScore(player, static_cast<int>(random() % 1'000'000), CountryOf(player), out);
        },
        [&] { return next.load() < options.players; });
    std::printf("%s\n", report.Summary("seed", Clock::now() - start).c_str());
}

// The deadline is tested between requests, so one already under way still finishes. The elapsed
// time is therefore taken after all clients have stopped, and the rate is based on that rather
// than on the requested seconds.
template <typename Work>
void Measure(const Options& options, const char* name, Work work) {
    const Clock::time_point start = Clock::now();
    const Clock::time_point end = start + std::chrono::seconds(options.seconds);
    LoadReport report = RunClients(options, work, [&] { return Clock::now() < end; });
    std::printf("%s\n", report.Summary(name, Clock::now() - start).c_str());
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!Parse(argc, argv, options)) {
        std::fprintf(stderr,
                     "usage: quorvex-load --url http://HOST:PORT/ [--clients N] [--players N] [--seconds N] "
                     "[--skip-seed] [--mix-only]\n");
        return 2;
    }
    std::printf("%d clients, %d players, %d s a phase, against %s\n", options.clients, options.players, options.seconds,
                options.url.c_str());
    if (options.seed) Seed(options);
    const auto post = [&](LoadClient& client, std::mt19937& random, LoadReport& report) {
        const int player = static_cast<int>(random() % static_cast<unsigned>(options.players));
        client.PostScore(player, static_cast<int>(random() % 1'000'000), CountryOf(player), report);
    };
    const auto board = [&](LoadClient& client, std::mt19937& random, LoadReport& report) {
        client.CountryBoard(kCountries[random() % std::size(kCountries)], report);
    };
    if (!options.mixOnly) {
        Measure(options, "score posts", post);
        Measure(options, "country boards", board);
    }
    Measure(options, "game mix", [&](LoadClient& client, std::mt19937& random, LoadReport& report) {
        if (random() % 2 == 0) return post(client, random, report);
        board(client, random, report);
    });
    return 0;
}
