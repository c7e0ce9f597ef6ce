/*
 * Pins the text-handling rules of web sign-in and social pages by passing literal input to each
 * helper and comparing what comes back. The tests use no fixture and pass nothing to one another,
 * so they can run alone or in any order. Many refused inputs differ from an accepted one in a
 * single respect, which ties a failure to one rule. Where a helper has a fallback, the tests pin
 * the fallback value as well as the normal result.
 */
#include <gtest/gtest.h>

#include "web/social/AccountPages.h"
#include "web/social/GraphEndpoints.h"
#include "web/social/HtmlPage.h"
#include "web/social/LoopbackRedirect.h"
#include "web/social/MultipartBody.h"
#include "web/social/PasswordHasher.h"
#include "web/social/Pkce.h"
#include "web/social/Secrets.h"

namespace qv::web {
namespace {

TEST(PkceTest, S256MatchesTheExampleOfItsStandardAndNothingElse) {
    // RFC 7636, appendix B.
    const std::string verifier = "dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk";
    const std::string challenge = "E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM";
    EXPECT_EQ(Secrets::Sha256Base64Url(verifier), challenge);
    EXPECT_TRUE(Pkce::ValidChallenge(challenge));
    EXPECT_TRUE(Pkce::Matches(verifier, challenge));
    // Dropping the first character and adding one keeps the length at 43 and the alphabet valid,
    // so only the hash comparison can refuse this verifier.
    EXPECT_FALSE(Pkce::Matches(verifier.substr(1) + "A", challenge));
    EXPECT_FALSE(Pkce::Matches(challenge, challenge)) << "the plain method is not taken";
    EXPECT_FALSE(Pkce::ValidVerifier("short"));
    // The standard allows 43 to 128 characters, so 129 is one too many. The next case has a valid
    // length and fails on its alphabet alone.
    EXPECT_FALSE(Pkce::ValidVerifier(std::string(129, 'a')));
    EXPECT_FALSE(Pkce::ValidVerifier(std::string(43, '%')));
    EXPECT_FALSE(Pkce::ValidChallenge(challenge + "A"));
    // With the padding sign this is 43 characters long, the right length for a challenge, so the
    // refusal must come from the "=" itself.
    EXPECT_FALSE(Pkce::ValidChallenge(std::string(42, 'A') + "="));
}

TEST(LoopbackRedirectTest, OnlyPlainHttpToTheLoopbackAddressIsTaken) {
    // Text before an "@" is user information, so in those rows the real host is the name after it,
    // even where an address and port seem to come first. Ports must lie in 1 to 65535, but the
    // port may be left out.
    const struct {
        const char* uri;
        bool accepted;
    } cases[] = {
        {"http://127.0.0.1:8123/callback", true},
        {"http://127.0.0.1:1/", true},
        {"http://127.0.0.1:65535", true},
        {"http://[::1]:4000/cb?x=1", true},
        {"http://127.0.0.1/cb", true},
        {"https://127.0.0.1:8123/cb", false},
        {"http://localhost:8123/cb", false},
        {"http://127.0.0.1.evil.example/cb", false},
        {"http://127.0.0.1@evil.example/cb", false},
        {"http://127.0.0.1:80@evil.example/", false},
        {"http://127.0.0.1:0/cb", false},
        {"http://127.0.0.1:65536/cb", false},
        {"http://127.0.0.1:8123/cb#fragment", false},
        {"http://127.0.0.1:8123/\"><script>", false},
        {"http://127.0.0.1:8123/a b", false},
        {"http://10.0.0.1:8123/cb", false},
        {"//127.0.0.1:8123/cb", false},
        {"javascript:alert(1)", false},
        {"", false},
    };
    for (const auto& [uri, accepted] : cases) EXPECT_EQ(LoopbackRedirect::Accepts(uri), accepted) << uri;
    // Nothing but the length, 619 characters, sets this apart from an accepted address.
    EXPECT_FALSE(LoopbackRedirect::Accepts("http://127.0.0.1:8/" + std::string(600, 'a')));
    // Values are percent-encoded before joining. A raw "+" could be read back as a space, and the
    // raw "&" in the state would start a second parameter. The first pair is joined with "?", or
    // with "&" when the address already has a query, as in the next case.
    EXPECT_EQ(LoopbackRedirect::With("http://127.0.0.1:9/cb", {{"code", "a+b"}, {"state", "x&y=z"}}),
              "http://127.0.0.1:9/cb?code=a%2Bb&state=x%26y%3Dz");
    EXPECT_EQ(LoopbackRedirect::With("http://127.0.0.1:9/cb?k=1", {{"to", "1,2"}}),
              "http://127.0.0.1:9/cb?k=1&to=1%2C2");
}

TEST(AccountPagesTest, ContinueOnlyGoesToPathsOfThisService) {
    EXPECT_EQ(AccountPages::SafeContinue("/oauth/authorize?a=b"), "/oauth/authorize?a=b");
    // A browser reads two leading slashes as the start of a host, and treats a backslash like a
    // slash, so a check for one leading "/" would not be enough.
    for (const char* foreign : {"//evil.example/", "https://evil.example/", "/\\evil.example", "account", "/a b"}) {
        EXPECT_EQ(AccountPages::SafeContinue(foreign), "/account") << foreign;
    }
    EXPECT_EQ(AccountPages::SafeContinue(std::nullopt), "/account");
}

TEST(HtmlPageTest, OutsideTextCannotLeaveItsElementOrAttribute) {
    EXPECT_EQ(HtmlPage::Escape("<script>\"'&"), "&lt;script&gt;&quot;&#39;&amp;");
    // The title and the meta value are escaped, while Add puts its markup in unchanged, so callers
    // must escape outside text before handing it to Add.
    const std::string html = HtmlPage("t\"><x>").Meta("og:title", "\"><script>").Add("<p>ok</p>").Html();
    EXPECT_EQ(html.find("<script>"), std::string::npos);
    EXPECT_EQ(html.find("<x>"), std::string::npos);
    EXPECT_NE(html.find("<p>ok</p>"), std::string::npos);
}

TEST(MultipartBodyTest, ReadsNamedPartsAndRefusesWhatIsNotStrictlyMultipart) {
    const std::string type = "multipart/form-data; boundary=XyZ";
    // The picture's bytes contain a line break and "--Xy", a mere prefix of the delimiter "--XyZ".
    // The parser must match the whole boundary, or the picture would be cut short. The line break
    // just before a real delimiter belongs to the delimiter and not to the value.
    const std::string body =
        "--XyZ\r\nContent-Disposition: form-data; name=\"csrf\"\r\n\r\ntoken\r\n"
        "--XyZ\r\nContent-Disposition: form-data; name=\"picture\"; filename=\"a.png\"\r\n"
        "Content-Type: image/png\r\n\r\n\x89PNG\r\n--Xy\r\n--XyZ--\r\n";
    std::string error;
    const std::optional<MultipartBody> parsed = MultipartBody::Parse(type, body, error);
    ASSERT_TRUE(parsed) << error;
    EXPECT_EQ(parsed->Field("csrf"), "token");
    EXPECT_EQ(parsed->Field("picture"), "\x89PNG\r\n--Xy");
    EXPECT_EQ(parsed->Field("other"), std::nullopt);

    const std::string twice =
        "--XyZ\r\nContent-Disposition: form-data; name=\"a\"\r\n\r\n1\r\n"
        "--XyZ\r\nContent-Disposition: form-data; name=\"a\"\r\n\r\n2\r\n--XyZ--";
    const std::string unnamed = "--XyZ\r\nContent-Type: text/plain\r\n\r\n1\r\n--XyZ--";
    const std::string unclosed = "--XyZ\r\nContent-Disposition: form-data; name=\"a\"\r\n\r\n1";
    // Nine parts, each well formed and with its own name, so only a cap on the number of parts can
    // refuse this body.
    std::string many;
    for (int i = 0; i < 9; ++i)
        many += "--XyZ\r\nContent-Disposition: form-data; name=\"f" + std::to_string(i) + "\"\r\n\r\n1\r\n";
    many += "--XyZ--";
    for (const std::string& bad : {twice, unnamed, unclosed, many, std::string("garbage")}) {
        EXPECT_FALSE(MultipartBody::Parse(type, bad, error)) << bad;
    }
    EXPECT_FALSE(MultipartBody::Parse("multipart/form-data", body, error)) << "no boundary";
}

TEST(GraphEndpointsTest, TheScoreLimitIsReadFromTheFieldsAndBounded) {
    EXPECT_EQ(GraphEndpoints::ScoreLimit("score,user.limit(30)"), 30);
    EXPECT_EQ(GraphEndpoints::ScoreLimit("score,user.limit(5)"), 5);
    // Numbers above 100 are cut to 100, whereas a missing, negative or unclosed limit gives the
    // default of 30.
    EXPECT_EQ(GraphEndpoints::ScoreLimit("score,user.limit(100000)"), 100);
    EXPECT_EQ(GraphEndpoints::ScoreLimit("score"), 30);
    EXPECT_EQ(GraphEndpoints::ScoreLimit("score,user.limit(-1)"), 30);
    EXPECT_EQ(GraphEndpoints::ScoreLimit("score,user.limit(7"), 30);
}

TEST(PasswordHasherTest, Argon2idHashesVerifyOnlyTheirPassword) {
    const std::string stored = PasswordHasher::Hash("correct horse");
    EXPECT_TRUE(stored.starts_with("$argon2id$"));
    // Equal passwords give different strings, so a stored hash can't be checked by hashing again
    // and comparing; Verify has to do it.
    EXPECT_NE(stored, PasswordHasher::Hash("correct horse")) << "each hash has its own salt";
    EXPECT_TRUE(PasswordHasher::Verify("correct horse", stored));
    EXPECT_FALSE(PasswordHasher::Verify("correct horsf", stored));
    EXPECT_FALSE(PasswordHasher::Verify("", stored));
    // A malformed stored value counts as a failed match and does not throw.
    EXPECT_FALSE(PasswordHasher::Verify("no such account", "not a hash"));
}

TEST(SecretsTest, TokensAreLongRandomAndUrlSafe) {
    const std::string a = Secrets::Token();
    // Unpadded base64url carries six bits a character, so 32 bytes, or 256 bits, take 43
    // characters.
    EXPECT_EQ(a.size(), 43u);
    EXPECT_NE(a, Secrets::Token());
    EXPECT_EQ(a.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_"),
              std::string::npos);
    // Hash gives lowercase hex SHA-256, unlike the base64url form used for challenges, so the two
    // outputs are not interchangeable.
    EXPECT_EQ(Secrets::Hash("abc"), "ba7636373b41d9e2f21ad155e806639ad2ece9a3b7841b1c721466f4d865d212");
    EXPECT_TRUE(Secrets::Equal("same", "same"));
    EXPECT_FALSE(Secrets::Equal("same", "samf"));
    EXPECT_FALSE(Secrets::Equal("same", "sam"));
}

}  // namespace
}  // namespace qv::web
