#include "web/TrustedProxies.h"

#include <gtest/gtest.h>

#include "RawConnection.h"
#include "ServiceUnderTest.h"

namespace qv::web::test {
namespace {

using namespace std::chrono_literals;

TrustedProxies Proxies(const std::vector<std::string>& ranges) {
    std::string error;
    const std::optional<TrustedProxies> proxies = TrustedProxies::Parse(ranges, error);
    EXPECT_TRUE(proxies) << error;
    return proxies.value_or(TrustedProxies{});
}

TEST(TrustedProxiesTest, BelievesForwardedAddressesFromTrustedPeersOnly) {
    const TrustedProxies proxies = Proxies({"10.0.0.0/8", "192.0.2.7", "2001:db8::/32"});
    struct Case {
        const char* peer;
        const char* forwarded;
        const char* forwardedFor;
        const char* client;
    };
    const Case cases[] = {
        {"203.0.113.9", "", "198.51.100.1", "203.0.113.9"},
        {"10.1.2.3", "", "198.51.100.1", "198.51.100.1"},
        {"10.1.2.3", "", "", "10.1.2.3"},
        // The client may send a header of its own: only the hop the trusted proxy added counts.
        {"10.1.2.3", "", "1.1.1.1, 198.51.100.1", "198.51.100.1"},
        {"10.1.2.3", "", "198.51.100.1, 10.9.9.9", "198.51.100.1"},
        {"192.0.2.7", "", "garbage", "192.0.2.7"},
        {"192.0.2.8", "", "198.51.100.1", "192.0.2.8"},
        {"2001:db8::1", "", "2001:db9::5", "2001:db9::5"},
        {"10.1.2.3", "for=198.51.100.2;proto=https", "", "198.51.100.2"},
        {"10.1.2.3", "for=\"[2001:db9::7]:4711\", for=10.0.0.2", "", "2001:db9::7"},
        {"10.1.2.3", "For=198.51.100.3:80", "", "198.51.100.3"},
        {"10.1.2.3", "for=unknown", "", "10.1.2.3"},
    };
    for (const Case& testCase : cases) {
        EXPECT_EQ(proxies.ClientOf(testCase.peer, testCase.forwarded, testCase.forwardedFor), testCase.client)
            << testCase.peer << " | " << testCase.forwarded << " | " << testCase.forwardedFor;
    }
}

TEST(TrustedProxiesTest, RefusesRangesThatDoNotParse) {
    for (const char* range : {"10.0.0.0/33", "10.0.0/8", "::1/129", "host.example", "10.0.0.0/", "10.0.0.0/8x"}) {
        std::string error;
        EXPECT_FALSE(TrustedProxies::Parse({range}, error)) << range;
        EXPECT_NE(error.find(range), std::string::npos) << error;
    }
}

// Behind a proxy every player comes from the proxy's address: the per-address limit must count the players.
TEST(ServiceTrustedProxyTest, LimitsEachForwardedClientAndIgnoresTheHeaderFromOthers) {
    ServiceSettings settings;
    settings.addressRate = 0.001;
    settings.addressBurst = 2;
    settings.trustedProxies = {"127.0.0.6/32"};
    ServiceUnderTest service(settings);
    const auto status = [&](const char* from, const std::string& forwardedFor) {
        RawConnection connection(service.Port(), from);
        connection.Send("GET /health HTTP/1.1\r\nHost: q\r\nX-Forwarded-For: " + forwardedFor + "\r\n\r\n");
        return RawConnection::StatusOf(connection.ReceiveReplies(1, 2s));
    };
    for (int i = 0; i < 2; ++i) EXPECT_EQ(status("127.0.0.6", "198.51.100.1"), 200) << i;
    EXPECT_EQ(status("127.0.0.6", "198.51.100.1"), 429);
    EXPECT_EQ(status("127.0.0.6", "198.51.100.2"), 200) << "another player behind the same proxy";
    // Not a trusted proxy: whatever it claims, it is one address.
    EXPECT_EQ(status("127.0.0.7", "198.51.100.3"), 200);
    EXPECT_EQ(status("127.0.0.7", "198.51.100.4"), 200);
    EXPECT_EQ(status("127.0.0.7", "198.51.100.5"), 429);
}

}  // namespace
}  // namespace qv::web::test
