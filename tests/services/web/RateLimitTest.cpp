/*
 * The limiter is tested first alone, with times passed in so that nothing sleeps, and then through
 * the service, where a refusal must show as status 429. The service tests use a rate so low that
 * the burst is all a caller gets.
 */
#include "common/TokenBucketLimiter.h"

#include <gtest/gtest.h>

#include "ServiceClient.h"
#include "ServiceUnderTest.h"

namespace qv::web::test {
namespace {

using namespace std::chrono_literals;

TEST(TokenBucketLimiterTest, AllowsTheBurstThenTheRate) {
    TokenBucketLimiter limiter(2, 3);
    const auto start = TokenBucketLimiter::Clock::time_point{} + 1h;
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(limiter.Allow("a", start)) << i;
    EXPECT_FALSE(limiter.Allow("a", start));
    EXPECT_TRUE(limiter.Allow("b", start)) << "each key has its own bucket";
    // At 2 tokens a second, 400 ms earn 0.8 of a token, which is not enough, and 500 ms earn
    // exactly 1. The refused call in between must not cost anything, or the call at 500 ms would
    // fail.
    EXPECT_FALSE(limiter.Allow("a", start + 400ms));
    EXPECT_TRUE(limiter.Allow("a", start + 500ms));
    EXPECT_FALSE(limiter.Allow("a", start + 500ms));
    // A long pause refills only up to the burst.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(limiter.Allow("a", start + 1h)) << i;
    // One hour would earn about 7200 tokens, but the bucket holds 3.
    EXPECT_FALSE(limiter.Allow("a", start + 1h));
}

TEST(TokenBucketLimiterTest, ARateOfZeroLimitsNothing) {
    TokenBucketLimiter limiter(0, 1);
    for (int i = 0; i < 100; ++i) EXPECT_TRUE(limiter.Allow("a"));
}

TEST(ServiceRateLimitTest, RefusesAPlayerPastTheBurstAndStoresNothingOfIt) {
    ServiceSettings settings;
    // One token takes 1000 seconds to come back, so a slow run cannot turn the expected refusal
    // into a success.
    settings.playerRate = 0.001;
    settings.playerBurst = 2;
    ServiceUnderTest service(settings);
    ServiceClient client(service.BaseUrl());
    EXPECT_EQ(client.PostScore("useQuorvex", "p", "P", "Null", 1, "VN").body, "Done");
    EXPECT_EQ(client.PostScore("useQuorvex", "p", "P", "Null", 2, "VN").body, "Done");
    const ServiceClient::Reply refused = client.PostScore("useQuorvex", "p", "P", "Null", 3, "VN");
    EXPECT_EQ(refused.status, 429);
    EXPECT_EQ(refused.body, "null");
    // The refused upload had the better score, so a 2 here proves that it never reached the store.
    EXPECT_EQ(service.Store().Find("useQuorvex", "p")->score, 2);
    EXPECT_EQ(client.PostScore("useQuorvex", "q", "Q", "Null", 3, "VN").body, "Done") << "another player";
}

TEST(ServiceRateLimitTest, RefusesAnAddressPastTheBurst) {
    ServiceSettings settings;
    settings.addressRate = 0.001;
    settings.addressBurst = 3;
    ServiceUnderTest service(settings);
    ServiceClient client(service.BaseUrl());
    for (int i = 0; i < 3; ++i) EXPECT_EQ(client.Get("health").status, 200) << i;
    EXPECT_EQ(client.Get("health").status, 429);
    // Another path and method is refused too: the allowance belongs to the address, not to a
    // route.
    EXPECT_EQ(client.Post("GetMissions.php", {{"table", "MissionsTazlo"}}).status, 429);
}

}  // namespace
}  // namespace qv::web::test
