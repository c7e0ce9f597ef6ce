/*
 * Holds each database engine to the same behaviour of SqlSocialStore. Every typed test runs once
 * on SQLite, in a temporary folder, and once on PostgreSQL, on a cluster that keeps its rows
 * between tests. The fixture opens the store and draws a random prefix; Make() and Id() put it
 * before each id, so tests must not expect tables to be empty. Times are plain numbers passed in,
 * so expiry is tested without waiting.
 */
#include "web/social/PostgresSocialDatabase.h"
#include "web/social/SqlSocialStore.h"
#include "web/social/SqliteSocialDatabase.h"

#include "platform/device/TempDirectory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

namespace qv::web {
namespace {

struct SqliteSocial {
    static std::unique_ptr<SocialStore> Open(const std::filesystem::path& folder) {
        return std::make_unique<SqlSocialStore>(std::make_unique<SqliteSocialDatabase>((folder / "s.db").string(), 4));
    }
};

// The cluster test.sh starts; tests share it and keep apart by ids of their own.
struct PostgresSocial {
    // The folder is unused; the parameter is there so that the fixture can open either engine with
    // the same call. Null when the variable is unset or empty.
    static std::unique_ptr<SocialStore> Open(const std::filesystem::path&) {
        const char* connection = std::getenv("QV_TEST_POSTGRES");
        if (!connection || !*connection) return nullptr;
        return std::make_unique<SqlSocialStore>(std::make_unique<PostgresSocialDatabase>(connection, 4));
    }
};

template <typename Stores>
class SocialStoreContractTest : public testing::Test {
protected:
    // A failure or skip here keeps the test body from running, so the bodies use store_ without
    // checking it for null.
    void SetUp() override {
        store_ = Stores::Open(folder_.Path());
        if (!store_) {
            // On a CI run a missing cluster is a failure, since a skip there would let the
            // PostgreSQL half go untested unnoticed.
            if (std::getenv("CI")) FAIL() << "QV_TEST_POSTGRES is not set: test.sh starts the cluster";
            GTEST_SKIP() << "QV_TEST_POSTGRES is not set (test.sh sets it)";
        }
        // Two random draws joined as digits make a clash with rows left by an earlier run very
        // unlikely.
        prefix_ = std::to_string(std::random_device{}()) + std::to_string(std::random_device{}());
    }

    // An account with ids unique to this run, so runs on the shared cluster never meet.
    Account Make(const std::string& who, const std::string& name = "") {
        // With the prefix 12, "ana" gets the id and username 12ana, the friend code 12Cana and,
        // unless one is given, the name "Name ana".
        Account account{.id = prefix_ + who,
                        .username = prefix_ + who,
                        .name = name.empty() ? "Name " + who : name,
                        .firstName = "First",
                        .passwordHash = "$argon2id$x",
                        .friendCode = prefix_ + "C" + who,
                        .createdAt = 100};
        EXPECT_TRUE(store_->CreateAccount(account));
        return account;
    }
    std::string Id(const std::string& who) const { return prefix_ + who; }

    const qv::test::TempDirectory folder_;
    std::unique_ptr<SocialStore> store_;
    std::string prefix_;
};

using Engines = testing::Types<SqliteSocial, PostgresSocial>;
TYPED_TEST_SUITE(SocialStoreContractTest, Engines);

TYPED_TEST(SocialStoreContractTest, AccountsAreFoundByIdUsernameAndCodeAndNeverTakenTwice) {
    // The quote and the SQL in the name must come back as plain text, which they would not if
    // values were pasted into the statement.
    const Account ana = this->Make("ana", "Ana ' OR 1=1 --");
    EXPECT_EQ(this->store_->FindAccount(ana.id), ana);
    EXPECT_EQ(this->store_->FindAccountByUsername(ana.username), ana);
    EXPECT_EQ(this->store_->FindAccountByFriendCode(ana.friendCode), ana);
    EXPECT_EQ(this->store_->FindAccount(this->Id("nobody")), std::nullopt);

    // Id and friend code are new here, so only the username can cause the refusal.
    Account sameName = ana;
    sameName.id = this->Id("other");
    sameName.friendCode = this->Id("othercode");
    EXPECT_FALSE(this->store_->CreateAccount(sameName));
    // This time the username is new as well and only the friend code clashes.
    Account sameCode = ana;
    sameCode.id = this->Id("other");
    sameCode.username = this->Id("otheruser");
    EXPECT_FALSE(this->store_->CreateAccount(sameCode));
    // Both refused accounts used this id, so finding nothing shows that neither left a row behind.
    EXPECT_EQ(this->store_->FindAccount(this->Id("other")), std::nullopt);
}

TYPED_TEST(SocialStoreContractTest, AvatarsKeepEveryByte) {
    const Account ana = this->Make("ana");
    EXPECT_EQ(this->store_->Avatar(ana.id), std::nullopt);
    // The length is given because the bytes include NULs: without it the string would end after 8
    // of the 14. The quotes and the 0xff byte would show up any treatment as text.
    std::string png("\x89PNG\r\n\x1a\n\0\0\xff;'\"", 14);
    this->store_->SetAvatar(ana.id, png);
    EXPECT_EQ(this->store_->Avatar(ana.id), png);
}

TYPED_TEST(SocialStoreContractTest, SessionsEndAtTheirExpiryOrWhenDeleted) {
    const std::string hash = this->Id("session");
    this->store_->CreateSession(hash, {.userId = "u", .csrf = "c", .expiresAt = 2000}, 1000);
    // The expiry itself is already too late: with expiresAt 2000 the session is found at 1999 and
    // gone at 2000.
    ASSERT_TRUE(this->store_->FindSession(hash, 1999));
    EXPECT_EQ(this->store_->FindSession(hash, 1999)->csrf, "c");
    EXPECT_FALSE(this->store_->FindSession(hash, 2000));
    this->store_->DeleteSession(hash);
    // 1500 lies well before the expiry, so only the deletion explains the miss.
    EXPECT_FALSE(this->store_->FindSession(hash, 1500));
}

TYPED_TEST(SocialStoreContractTest, TakingACodeCountsItsUses) {
    const std::string hash = this->Id("code");
    EXPECT_EQ(this->store_->TakeCode(hash), std::nullopt);
    this->store_->CreateCode(
        hash, {.userId = "u", .redirectUri = "http://127.0.0.1:5/cb", .challenge = "ch", .expiresAt = 60}, 0);
    // TakeCode() is given no time, so it cannot judge expiry itself; it hands back expiresAt for
    // the caller to compare.
    const std::optional<TakenCode> first = this->store_->TakeCode(hash);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->uses, 1);
    EXPECT_EQ(first->code.redirectUri, "http://127.0.0.1:5/cb");
    EXPECT_EQ(first->code.challenge, "ch");
    EXPECT_EQ(first->code.expiresAt, 60);
    // A second take still returns the code, with a count of 2, so the caller can tell a reused
    // code from an unknown one.
    EXPECT_EQ(this->store_->TakeCode(hash)->uses, 2);
    // A day after its expiry a code is forgotten when another is made.
    this->store_->CreateCode(this->Id("later"), {.userId = "u", .expiresAt = 200'000}, 60 + 24 * 3600);
    EXPECT_EQ(this->store_->TakeCode(hash), std::nullopt);
}

TYPED_TEST(SocialStoreContractTest, TokensExpireRefreshOnceAndGoWithTheirFamily) {
    const std::string family = this->Id("family");
    // The two tokens have lifetimes of their own: the access token ends at 100, the refresh token
    // at 1000.
    this->store_->StoreGrant({.accessHash = this->Id("a1"),
                              .refreshHash = this->Id("r1"),
                              .userId = "u1",
                              .family = family,
                              .accessExpiresAt = 100,
                              .refreshExpiresAt = 1000},
                             0);
    EXPECT_EQ(this->store_->FindAccessToken(this->Id("a1"), 99), "u1");
    EXPECT_EQ(this->store_->FindAccessToken(this->Id("a1"), 100), std::nullopt);
    // At its expiry the refresh token is refused, but the failed try does not use it up: the take
    // at 500 below still works.
    EXPECT_EQ(this->store_->TakeRefreshToken(this->Id("r1"), 1000), std::nullopt);
    const std::optional<RefreshedGrant> refreshed = this->store_->TakeRefreshToken(this->Id("r1"), 500);
    ASSERT_TRUE(refreshed);
    EXPECT_EQ(refreshed->userId, "u1");
    EXPECT_EQ(refreshed->family, family);
    EXPECT_EQ(this->store_->TakeRefreshToken(this->Id("r1"), 500), std::nullopt) << "a refresh token works once";
    // At 50 the access token would still be valid by its own expiry of 100, so it must have been
    // the refresh that ended it.
    EXPECT_EQ(this->store_->FindAccessToken(this->Id("a1"), 50), std::nullopt) << "its access token went with it";

    // A second grant in the same family, as a refresh would make, so that revoking can be tested
    // on tokens that were never used.
    this->store_->StoreGrant({.accessHash = this->Id("a2"),
                              .refreshHash = this->Id("r2"),
                              .userId = "u1",
                              .family = family,
                              .accessExpiresAt = 100,
                              .refreshExpiresAt = 1000},
                             0);
    // Both lookups after this use time 50, inside both lifetimes, so only the revocation can make
    // them fail.
    this->store_->RevokeFamily(family);
    EXPECT_EQ(this->store_->FindAccessToken(this->Id("a2"), 50), std::nullopt);
    EXPECT_EQ(this->store_->TakeRefreshToken(this->Id("r2"), 50), std::nullopt);
}

TYPED_TEST(SocialStoreContractTest, FriendsOnlyOnceBothSidesHaveAsked) {
    const Account ana = this->Make("ana", "Ana");
    const Account bo = this->Make("bo", "Bo");
    // The status is the one after the call. A repeated request from the same side changes nothing;
    // only one from the other side makes friends.
    EXPECT_EQ(this->store_->RequestFriend(ana.id, bo.id, 1), FriendStatus::requested);
    EXPECT_EQ(this->store_->RequestFriend(ana.id, bo.id, 2), FriendStatus::requested)
        << "asking again is not accepting";
    EXPECT_FALSE(this->store_->AreFriends(ana.id, bo.id));
    // An open request is listed for the person asked, not for the one who asked, and it names the
    // asker.
    EXPECT_EQ(this->store_->FriendRequests(bo.id), (std::vector<Person>{{ana.id, "Ana"}}));
    EXPECT_TRUE(this->store_->FriendRequests(ana.id).empty());
    EXPECT_TRUE(this->store_->Friends(ana.id).empty());

    // The answer is simply a request the other way. It makes the friendship hold in both
    // directions and takes the open request off the list.
    EXPECT_EQ(this->store_->RequestFriend(bo.id, ana.id, 3), FriendStatus::friends);
    EXPECT_TRUE(this->store_->AreFriends(ana.id, bo.id));
    EXPECT_TRUE(this->store_->AreFriends(bo.id, ana.id));
    EXPECT_EQ(this->store_->Friends(ana.id), (std::vector<Person>{{bo.id, "Bo"}}));
    EXPECT_TRUE(this->store_->FriendRequests(bo.id).empty());
}

TYPED_TEST(SocialStoreContractTest, FriendScoresHoldThePlayerAndFriendsWithAScoreBestFirst) {
    const Account me = this->Make("me", "Me");
    const Account high = this->Make("high", "High");
    const Account equal = this->Make("equal", "Equal");
    const Account silent = this->Make("silent", "Silent");
    const Account stranger = this->Make("stranger", "Stranger");
    const Account asked = this->Make("asked", "Asked");
    // Each pair asks both ways, which makes these three friends of the player.
    for (const Account* other : {&high, &equal, &silent}) {
        this->store_->RequestFriend(me.id, other->id, 1);
        this->store_->RequestFriend(other->id, me.id, 1);
    }
    // Asked one way only, so this account stays out of the list despite its high score, just like
    // the stranger.
    this->store_->RequestFriend(asked.id, me.id, 1);
    this->store_->PostScore(me.id, 5000);
    this->store_->PostScore(me.id, 4000);  // the best is kept
    this->store_->PostScore(high.id, 9000);
    this->store_->PostScore(equal.id, 5000);
    this->store_->PostScore(stranger.id, 99999);
    this->store_->PostScore(asked.id, 99999);

    EXPECT_EQ(this->store_->Score(me.id), 5000);
    EXPECT_EQ(this->store_->Score(silent.id), std::nullopt);
    const std::vector<ScoreEntry> scores = this->store_->FriendScores(me.id, 30);
    // Equal scores are ordered by id. The random prefix is the same in both, so "equal" comes
    // before "me"; the names in the expected rows follow whichever id is first.
    const auto [first, second] = std::minmax(equal.id, me.id);
    const std::vector<ScoreEntry> expected = {{{high.id, "High"}, 9000},
                                              {{first, first == me.id ? "Me" : "Equal"}, 5000},
                                              {{second, second == me.id ? "Me" : "Equal"}, 5000}};
    EXPECT_EQ(scores, expected);
    EXPECT_EQ(this->store_->FriendScores(me.id, 1).size(), 1u);
    // The player is left out of their own list when they have no score, so the one row is the
    // friend's.
    EXPECT_EQ(this->store_->FriendScores(silent.id, 30), (std::vector<ScoreEntry>{{{me.id, "Me"}, 5000}}))
        << "friends of friends are not friends";
}

TYPED_TEST(SocialStoreContractTest, SharesInvitationsAndVideosComeBackAsStored) {
    const Account ana = this->Make("ana", "Ana");
    const Account bo = this->Make("bo", "Bo");
    // The description holds markup on purpose: the store must return it as given, with no
    // escaping.
    const Share share{.id = this->Id("share"),
                      .userId = ana.id,
                      .title = "Brimlet",
                      .description = "<b>9000</b>",
                      .link = "https://example.org/?index=0",
                      .picture = "https://example.org/i.png",
                      .createdAt = 7};
    this->store_->CreateShare(share);
    EXPECT_EQ(this->store_->FindShare(share.id), share);
    EXPECT_EQ(this->store_->FindShare(this->Id("none")), std::nullopt);

    // Stored oldest first and expected newest first, so the order has to come from createdAt. The
    // sender's name is looked up from the account.
    this->store_->CreateInvitation(
        {.id = this->Id("i1"), .fromUserId = ana.id, .title = "Join", .message = "old", .createdAt = 1}, {bo.id});
    this->store_->CreateInvitation(
        {.id = this->Id("i2"), .fromUserId = ana.id, .title = "Join", .message = "new", .createdAt = 2}, {bo.id});
    EXPECT_EQ(
        this->store_->InvitationsFor(bo.id, 10),
        (std::vector<ReceivedInvitation>{{{ana.id, "Ana"}, "Join", "new", 2}, {{ana.id, "Ana"}, "Join", "old", 1}}));
    EXPECT_TRUE(this->store_->InvitationsFor(ana.id, 10).empty());

    // A video id is a number and cannot carry the prefix, so a random one from 1 to 2'000'000'000
    // keeps runs on the shared cluster apart.
    const std::int64_t id = 1 + static_cast<std::int64_t>(std::random_device{}() % 2'000'000'000);
    const Video video{
        .id = id, .userId = ana.id, .title = "Run", .score = 12, .mediaType = "video/webm", .createdAt = 3};
    EXPECT_TRUE(this->store_->CreateVideo(video));
    EXPECT_FALSE(this->store_->CreateVideo(video)) << "an id is never given twice";
    EXPECT_EQ(this->store_->FindVideo(id), video);
    EXPECT_EQ(this->store_->VideosOf(ana.id, 5), std::vector<Video>{video});
}

}  // namespace
}  // namespace qv::web
