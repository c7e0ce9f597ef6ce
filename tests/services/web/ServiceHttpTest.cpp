#include <gtest/gtest.h>

#include <unistd.h>

#include "ServiceClient.h"
#include "ServiceUnderTest.h"

namespace qv::web::test {
namespace {

constexpr const char* kTable = "useQuorvex";

// Rows as the game splits them: on line feeds, skipping empty lines, then on ";".
std::vector<std::vector<std::string>> Rows(const std::string& board) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(board);
    for (std::string line; std::getline(lines, line);) {
        if (line.empty()) continue;
        std::vector<std::string> fields;
        std::istringstream parts(line);
        // "Bao;Null;9000" gives three fields. An empty field between two separators is kept, but a
        // separator at the end adds none.
        for (std::string field; std::getline(parts, field, ';');) fields.push_back(field);
        rows.push_back(fields);
    }
    return rows;
}

// The process id keeps two test processes on the same service from posting as one player.
std::string Player(const std::string& name) { return name + "-" + std::to_string(getpid()); }

// Each test keeps to a country of its own on the shared service, so tests running side by side do not meet.
class ServiceHttpTest : public testing::Test {
protected:
    // Every test has a client of its own. If no address was handed over, the first call starts a
    // local service, which the later tests in this process reuse.
    ServiceClient client_{RunningServiceUrl()};
};

TEST_F(ServiceHttpTest, AcceptsTheGamesUploadWithDoneAlone) {
    const ServiceClient::Reply reply = client_.PostScore(kTable, Player("done"), "Ann", "Null", 100, "DN");
    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(reply.body, "Done");
}

TEST_F(ServiceHttpTest, CountryBoardRepliesRowsInOrderWithNoTrailingLineFeed) {
    client_.PostScore(kTable, Player("b1"), "Bao", "Null", 9000, "BR");
    client_.PostScore(kTable, Player("b2"), "Chi", "http://a.example/chi.png", 5000, "BR");
    client_.PostScore(kTable, Player("b3"), "Dung", "Null", 4000, "BR");
    // The highest score of the four, but in another country, so it would come first if the country
    // were ignored.
    client_.PostScore(kTable, Player("other"), "Elsewhere", "Null", 99'999, "BS");

    const std::string board = client_.CountryBoard(kTable, "BR");
    EXPECT_NE(board.back(), '\n');
    const auto rows = Rows(board);
    ASSERT_EQ(rows.size(), 3u) << board;
    // A row holds the name, the avatar and the score. The player's id is not sent.
    EXPECT_EQ(rows[0], (std::vector<std::string>{"Bao", "Null", "9000"}));
    EXPECT_EQ(rows[1], (std::vector<std::string>{"Chi", "http://a.example/chi.png", "5000"}));
    EXPECT_EQ(rows[2], (std::vector<std::string>{"Dung", "Null", "4000"}));
    EXPECT_EQ(Rows(client_.CountryBoard(kTable, "BR", 2)).size(), 2u);
}

TEST_F(ServiceHttpTest, AnEmptyBoardIsNull) { EXPECT_EQ(client_.CountryBoard(kTable, "EQ"), "null"); }

TEST_F(ServiceHttpTest, APlayerWithNoCountryAndNoAvatarIsStoredAsNull) {
    // Above any score the other tests post, so the row is on the first page of everyone's board.
    ASSERT_EQ(client_.PostScore(kTable, Player("nobody"), "Nobody", "Null", 2'000'000'000, "Null").body, "Done");
    // "Null" as the country asks for everyone's board, which on a shared service also holds other
    // tests' rows, so the row is searched for and not expected at a fixed place.
    const auto rows = Rows(client_.CountryBoard(kTable, "Null", 100));
    const auto found = std::ranges::find_if(rows, [](const auto& row) { return row[0] == "Nobody"; });
    ASSERT_NE(found, rows.end());
    EXPECT_EQ((*found)[1], "Null");
}

TEST_F(ServiceHttpTest, TheLimitIsCappedByTheServer) {
    for (int i = 0; i < 105; ++i) client_.PostScore(kTable, Player("cap" + std::to_string(i)), "P", "Null", i, "CP");
    // Of the 105 players posted, 1000 are asked for and 100 come back, so there must be more than
    // 100 for the cap to show.
    EXPECT_EQ(Rows(client_.CountryBoard(kTable, "CP", 1000)).size(), 100u);
}

TEST_F(ServiceHttpTest, ServesTheDaysTasksInTheirWireShape) {
    const ServiceClient::Reply mission = client_.Post("GetMissions.php", {{"table", "MissionsTazlo"}});
    const ServiceClient::Reply challenge = client_.Post("GetChallenge.php", {{"table", "ChallengeTazlo"}});
    EXPECT_EQ(std::ranges::count(mission.body, ';'), 5) << mission.body;
    EXPECT_EQ(std::ranges::count(challenge.body, ';'), 4) << challenge.body;
    // A table of the wrong kind is refused with 400, while a request without a table gets the body
    // "null".
    EXPECT_EQ(client_.Post("GetMissions.php", {{"table", "ChallengeTazlo"}}).status, 400);
    EXPECT_EQ(client_.Post("GetChallenge.php", {}).body, "null");
}

TEST_F(ServiceHttpTest, GeocodesThePositionTheGameAsksFor) {
    const ServiceClient::Reply vietnam = client_.Get("maps/api/geocode/xml?latlng=10.5,106.25&sensor=true");
    EXPECT_EQ(vietnam.status, 200);
    EXPECT_NE(vietnam.body.find("<status>OK</status>"), std::string::npos);
    EXPECT_NE(vietnam.body.find("<short_name>VN</short_name>"), std::string::npos);
    // A point in the open Atlantic is a valid question with no country for an answer, so the reply
    // says so in its XML. Only a position that cannot be read, as below, is an error.
    const ServiceClient::Reply sea = client_.Get("maps/api/geocode/xml?latlng=0,-30&sensor=true");
    EXPECT_NE(sea.body.find("<status>ZERO_RESULTS</status>"), std::string::npos);
    EXPECT_EQ(client_.Get("maps/api/geocode/xml?latlng=abc&sensor=true").status, 400);
}

TEST_F(ServiceHttpTest, AnswersHealth) { EXPECT_EQ(client_.Get("health").body, "OK"); }

TEST(ServiceRaceBoardTest, RanksRacersByTheirWinTotals) {
    // The race board has no country to filter by, so racers from other tests on the shared service
    // would mix with these.
    ServiceUnderTest service(ServiceSettings{});
    ServiceClient client(service.BaseUrl());
    client.PostScore(kTable, "a", "Ann", "Null", 10, "VN", 1, 0, 0);
    client.PostScore(kTable, "b", "Bob", "Null", 20, "VN", 1, 1, 0);
    // Ann's second upload brings her to 1+2 = 3 wins. Cy posts the highest score but no race
    // result, and so is missing from the board.
    client.PostScore(kTable, "a", "Ann", "Null", 10, "VN", 2, 0, 1);
    client.PostScore(kTable, "c", "Cy", "Null", 30, "VN");
    EXPECT_EQ(client.RaceBoard(kTable), "Ann;Null;3\nBob;Null;1");
    const PlayerRecord ann = *service.Store().Find(kTable, "a");
    EXPECT_EQ(std::tie(ann.wins, ann.loses, ann.fails), std::make_tuple(3, 0, 1));
}

}  // namespace
}  // namespace qv::web::test
