/*
 * Sends hostile requests to a running service and checks that boards stay readable and other
 * players' rows stay untouched. Fixed cases cover injection texts, characters that break rows,
 * malformed forms and overlong values, and a seeded generator then sends ten thousand altered
 * forms. The tests share one service, so each posts under country codes of its own and reads back
 * that country's board. Most checks therefore compare a whole board, which also shows up rows that
 * should not be there.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <random>

#include "ServiceClient.h"
#include "ServiceUnderTest.h"

namespace qv::web::test {
namespace {

constexpr const char* kTable = "useQuorvex";

// The process id keeps a run's players apart from those of another process using the same service,
// while repeated calls in one run give the same id.
std::string Player(const std::string& name) { return name + "-" + std::to_string(getpid()); }

// A line break at the end of the board does not produce an extra empty line.
std::vector<std::string> Lines(const std::string& board) {
    std::vector<std::string> lines;
    std::istringstream input(board);
    for (std::string line; std::getline(input, line);) lines.push_back(line);
    return lines;
}

// Every row has its three fields, a name with nothing that breaks rows, and a score the game's parser reads.
void ExpectWellFormedBoard(const std::string& board) {
    // This is the body of a refused request, so callers can pass in any reply without looking at
    // its status first.
    if (board == "null") return;
    for (const std::string& line : Lines(board)) {
        // Two separators make exactly three fields. A failed ASSERT leaves only this helper, so
        // the calling test carries on.
        ASSERT_EQ(std::ranges::count(line, ';'), 2) << line;
        const std::string score = line.substr(line.rfind(';') + 1);
        // Has to come before the digit check, which an empty text would pass. The digit check in
        // turn keeps stoll from throwing on text that is not a number.
        ASSERT_FALSE(score.empty()) << line;
        ASSERT_TRUE(std::ranges::all_of(score, [](char c) { return c >= '0' && c <= '9'; })) << line;
        // The largest value a signed 32-bit integer holds.
        ASSERT_LE(std::stoll(score), 2'147'483'647) << line;
        ASSERT_TRUE(std::ranges::none_of(line, [](char c) { return c == '\r' || c == '<' || c == '>'; })) << line;
    }
}

// Each test keeps to a country of its own on the shared service.
class HostileInputTest : public testing::Test {
protected:
    ServiceClient client_{RunningServiceUrl()};
};

TEST_F(HostileInputTest, InjectionTextsAreStoredAndReturnedVerbatimButHarmless) {
    // None of these has a semicolon, line break or angle bracket, and the longest has 31
    // characters, so cleaning has nothing to remove and each must come back exactly as sent.
    const std::string names[] = {
        "' OR '1'='1",    "') DROP TABLE quorvex_players--", "admin'--", "\" OR \"\"=\"",
        "$1 $2 ?1",       "1' UNION SELECT * FROM x--",      "%00%27",   "\\'\\\\",
        "{{7*7}} ${7*7}",
    };
    // Falling scores, from 100 down to 92 for the nine names, make the board list the rows in the
    // order of the array.
    for (std::size_t i = 0; i < std::size(names); ++i) {
        ASSERT_EQ(client_
                      .PostScore(kTable, Player("inject" + std::to_string(i)), names[i], "Null",
                                 static_cast<std::int64_t>(100 - i), "IJ")
                      .body,
                  "Done")
            << names[i];
    }
    const std::vector<std::string> lines = Lines(client_.CountryBoard(kTable, "IJ"));
    // Stops before the loop below can index past the rows that came back.
    ASSERT_EQ(lines.size(), std::size(names));
    for (std::size_t i = 0; i < std::size(names); ++i) {
        EXPECT_EQ(lines[i], names[i] + ";Null;" + std::to_string(100 - i));
    }
}

TEST_F(HostileInputTest, BoardBreakingNamesAndAvatarsAreCleaned) {
    client_.PostScore(kTable, Player("victim"), "Victim", "Null", 5000, "BK");
    // If the line break survived, the text after it would read as a row of its own with a score
    // far above the victim's 5000.
    const std::string hostileName = "Mallory\nInjected;Null;999999999\n;;";
    const std::string hostileAvatar = "http://evil.example/a;b\nc;1";
    ASSERT_EQ(client_.PostScore(kTable, Player("mallory"), hostileName, hostileAvatar, 10, "BK").body, "Done");
    ASSERT_EQ(client_.PostScore(kTable, Player("fetcher"), "Fetcher", "file:///etc/passwd", 5, "BK").body, "Done");

    const std::string board = client_.CountryBoard(kTable, "BK");
    ExpectWellFormedBoard(board);
    // Comparing the whole list also proves that there is no fourth row. The name loses its
    // separators, the address keeps them encoded, and the file address becomes "Null".
    EXPECT_EQ(Lines(board), (std::vector<std::string>{
                                "Victim;Null;5000", "MalloryInjectedNull999999999;http://evil.example/a%3Bb%0Ac%3B1;10",
                                "Fetcher;Null;5"}));
}

TEST_F(HostileInputTest, RefusesMalformedFormsClearlyAndChangesNothing) {
    const std::string victim = Player("steady");
    ASSERT_EQ(client_.PostScore(kTable, victim, "Steady", "Null", 5000, "MF", 1).body, "Done");
    // Uses the steady player's own id and country with a new name and a higher score, so if a
    // refused form were stored after all, the board read at the end would show it.
    const Form valid = {{"table", kTable},  {"idUser", victim}, {"name", "Changed"},
                        {"avatar", "Null"}, {"score", "9000"},  {"country", "MF"},
                        {"win", "1"},       {"lose", "0"},      {"fail", "0"}};
    // Replaces the value in a copy, so each case differs from a valid form in one respect only.
    const auto with = [&](const std::string& name, const std::string& value) {
        Form form = valid;
        for (auto& field : form) {
            if (field.first == name) field.second = value;
        }
        return ServiceClient::Encoded(form);
    };
    const auto without = [&](const std::string& name) {
        Form form;
        for (const auto& field : valid) {
            if (field.first != name) form.push_back(field);
        }
        return ServiceClient::Encoded(form);
    };
    const std::string encodedValid = ServiceClient::Encoded(valid);
    // The defaults describe the usual case, a form with the right content type that is refused
    // with 400, so most rows below give only a body.
    struct Case {
        std::string body;
        std::string contentType = "application/x-www-form-urlencoded";
        int status = 400;
    };
    // The score 2147483648 is one above the signed 32-bit maximum. Appending "&score=1" sends that
    // field twice, and the 9000 bytes of padding make the body too large, which has its own
    // status.
    const Case cases[] = {
        {with("score", "12abc")},
        {with("score", "-5")},
        {with("score", "1e9")},
        {with("score", "9000.0")},
        {with("score", " 9000")},
        {with("score", "2147483648")},
        {with("score", "")},
        {with("win", "1001")},
        {with("lose", "-1")},
        {with("fail", "x")},
        {with("country", "vn")},
        {with("country", "VNM")},
        {with("table", "quorvex_players")},
        {with("idUser", "")},
        {with("idUser", "has space")},
        {with("idUser", std::string(129, 'a'))},
        {without("score")},
        {without("idUser")},
        {encodedValid + "&score=1"},
        {encodedValid + "&x=%zz"},
        {encodedValid, "application/json", 415},
        {encodedValid, "text/plain", 415},
        {encodedValid, "multipart/form-data; boundary=x", 415},
        {encodedValid + "&pad=" + std::string(9000, 'p'), "application/x-www-form-urlencoded", 413},
    };
    for (const Case& testCase : cases) {
        const ServiceClient::Reply reply = client_.PostRaw("PostScoreQV.php", testCase.body, testCase.contentType);
        EXPECT_EQ(reply.status, testCase.status) << testCase.body.substr(0, 200);
        // The body is the same for every refusal, and the reason travels separately from it.
        EXPECT_EQ(reply.body, "null") << testCase.body.substr(0, 200);
        EXPECT_FALSE(reply.refusal.empty()) << testCase.body.substr(0, 200);
    }
    // The same valid fields sent as a query string with GET are refused because of the method.
    EXPECT_EQ(client_.Get("PostScoreQV.php?" + encodedValid).status, 405);
    // One read after all the refusals covers every case above, as any of them taking effect would
    // alter this row.
    EXPECT_EQ(client_.CountryBoard(kTable, "MF"), "Steady;Null;5000");
    EXPECT_EQ(client_.Post("GetScoreCountryQV.php", {{"table", kTable}, {"limit", "0"}, {"country", "MF"}}).status,
              400);
    EXPECT_EQ(client_.Post("GetScoreCountryQV.php", {{"table", kTable}, {"limit", "30x"}, {"country", "MF"}}).body,
              "null");
}

// A player whose social-network name or picture address is long still gets onto the board: the name cut to
// what a row shows, the address dropped.
TEST_F(HostileInputTest, LongNamesAreCutAndLongAvatarsDroppedRatherThanRefused) {
    const std::string longName = "Long" + std::string(200, 'n');
    const std::string longAvatar = "http://a.example/" + std::string(600, 'a');
    ASSERT_EQ(client_.PostScore(kTable, Player("long"), longName, longAvatar, 10, "LN").body, "Done");
    // The name has 204 characters and keeps "Long" plus 28 of the n's. The address is 617
    // characters long and is dropped whole, as a shortened one would point somewhere else.
    EXPECT_EQ(client_.CountryBoard(kTable, "LN"), longName.substr(0, 32) + ";Null;10");
}

// The game's own forms with up to three hostile changes each (a field dropped, doubled, or given raw bytes, an
// out-of-range number or a board-breaking text), now and then raw bytes or a wrong encoding, to every request.
class RandomForms {
public:
    // The seed fixes the whole sequence of requests, so a failing request number can be reached
    // again by running with the same seed and standard library.
    explicit RandomForms(unsigned seed) : random_(seed) {}

    struct Request {
        std::string path;
        std::string body;
        std::string contentType;
    };

    Request Next() {
        static const char* kPaths[] = {"PostScoreQV.php", "GetScoreCountryQV.php", "GetDataMultiplayerQV.php",
                                       "GetMissions.php", "GetChallenge.php"};
        Request request{kPaths[Below(std::size(kPaths))], "", "application/x-www-form-urlencoded"};
        // One request in twenty gets a wrong type. The roll for a raw body below is separate, so a
        // request can have both.
        if (Below(20) == 0) request.contentType = Pick({"text/plain", "application/json", "", "text/html"});
        if (Below(20) == 0) {
            request.body = Bytes(Below(200));
            return request;
        }
        Form form = ValidFor(request.path);
        // Makes zero to three changes, each picking its field afresh, so a later one can hit the
        // same field again. A quarter of the forms stay as they are, and with the two rolls above
        // about 2,250 of 10,000 requests go out unaltered.
        for (std::size_t change = Below(4); change > 0; --change) Change(form);
        request.body = ServiceClient::Encoded(form);
        return request;
    }

private:
    Form ValidFor(const std::string& path) {
        // The bystanders' country is not among these, so valid forms stay off the board that the
        // test compares.
        const std::string country = Pick({"FZ", "Null", "FY"});
        if (path == "PostScoreQV.php") {
            return {{"table", "useQuorvex"},
                    {"idUser", "fuzz-" + std::to_string(Below(500))},
                    {"name", Pick({"Ann", "Bảo", "名前", "Null"})},
                    {"avatar", Pick({"Null", "http://a.example/x.png"})},
                    {"score", std::to_string(Below(1'000'000))},
                    {"country", country},
                    {"win", std::to_string(Below(3))},
                    {"lose", std::to_string(Below(3))},
                    {"fail", std::to_string(Below(2))}};
        }
        if (path == "GetScoreCountryQV.php") return {{"table", "useQuorvex"}, {"limit", "30"}, {"country", country}};
        if (path == "GetDataMultiplayerQV.php") return {{"table", "useQuorvex"}, {"limit", "30"}};
        return {{"table", path == "GetMissions.php" ? "MissionsTazlo" : "ChallengeTazlo"}};
    }

    void Change(Form& form) {
        // Needs a form with at least one field, which the last line of this function restores for
        // the next change.
        const std::size_t field = Below(form.size());
        switch (Below(4)) {
            case 0:
                form.erase(form.begin() + static_cast<std::ptrdiff_t>(field));
                break;
            case 1:
                form.push_back(form[field]);
                break;
            case 2:
                // The inner roll picks the limit: one time in four the length runs from 0 to 699
                // bytes, otherwise from 0 to 39.
                form[field].second = Bytes(Below(Below(4) == 0 ? 700 : 40));
                break;
            default:
                form[field].second = Hostile();
                break;
        }
        // The mission and challenge forms have a single field, so one removal empties them.
        // Another change would then ask for a number below zero fields.
        if (form.empty()) form.emplace_back("table", Hostile());
    }

    std::string Hostile() {
        // The two long numbers are one above the signed 64-bit and 32-bit maximums. The rest are
        // numbers in other notations, texts that break rows or markup, and values of the wrong
        // kind for their field.
        return Pick({"-1", "1e5", "0x10", "+3", " 7", "", "NaN", "9223372036854775808", "2147483648", "a;b", "x\ny",
                     "<b>", "' OR 1=1--", "file:///etc/passwd", "http://a;b\n", "vn", "FZZ", "quorvex_players"});
    }

    // Gives 0 to bound - 1. The bound must be at least 1, because subtracting from an unsigned
    // zero wraps round to the largest value.
    std::size_t Below(std::size_t bound) { return std::uniform_int_distribution<std::size_t>(0, bound - 1)(random_); }
    std::string Pick(std::initializer_list<const char*> choices) { return *(choices.begin() + Below(choices.size())); }
    std::string Bytes(std::size_t count) {
        std::string bytes;
        // Covers every byte value, including zero and sequences that are not valid UTF-8.
        for (std::size_t i = 0; i < count; ++i) bytes.push_back(static_cast<char>(Below(256)));
        return bytes;
    }

    std::mt19937 random_;
};

TEST_F(HostileInputTest, TenThousandRandomFormsNeitherCrashItNorTouchOtherPlayers) {
    const std::pair<std::string, std::int64_t> bystanders[] = {{"Ada", 7000}, {"Ben", 6000}, {"Cem", 5000}};
    for (const auto& [name, score] : bystanders) {
        ASSERT_EQ(client_.PostScore(kTable, Player("bystander-" + name), name, "Null", score, "FV", 2, 1).body, "Done");
    }
    // Taken once the bystanders are stored and before the first random form, to be compared with
    // the same board after the last one.
    const std::string before = client_.CountryBoard(kTable, "FV");

    RandomForms forms(20'240'601);
    std::map<int, int> statuses;
    for (int i = 0; i < 10'000; ++i) {
        const RandomForms::Request request = forms.Next();
        const ServiceClient::Reply reply = client_.PostRaw(request.path, request.body, request.contentType);
        ++statuses[reply.status];
        // A server error such as 500 is not in this list and ends the test, naming the request
        // that caused it.
        ASSERT_TRUE(reply.status == 200 || reply.status == 400 || reply.status == 413 || reply.status == 415)
            << "request " << i << " to " << request.path << " got " << reply.status << " " << reply.refusal;
        if (reply.status != 200) {
            ASSERT_EQ(reply.body, "null");
        }
        // Picks out the two board requests. Mission and challenge replies have another shape, and
        // a refused board request passes as "null".
        if (request.path.starts_with("Get") && request.path.ends_with("QV.php")) {
            ExpectWellFormedBoard(reply.body);
        }
    }
    // Guards against a run in which everything is refused, as that would leave the storing and
    // board code unexercised. The next line does the same for refusals.
    EXPECT_GT(statuses[200], 100) << "some forms must get through for the test to mean anything";
    EXPECT_GT(statuses[400], 100);

    EXPECT_EQ(client_.CountryBoard(kTable, "FV"), before);
    // The random forms post under this country too, so this board and the race board can hold rows
    // that came from them.
    ExpectWellFormedBoard(client_.CountryBoard(kTable, "Null", 100));
    ExpectWellFormedBoard(client_.RaceBoard(kTable, 100));
    // Shows that the service still answers after the last request.
    EXPECT_EQ(client_.Get("health").body, "OK");
}

}  // namespace
}  // namespace qv::web::test
