/*
 * Checks the two steps that turn a request body into usable values. The body is first decoded into
 * named fields, and a malformed one is refused as a whole. A reader then takes fields out one by
 * one under a rule for each, and remembers a failure instead of throwing. Callers therefore read
 * everything they need first and ask once at the end whether it was all acceptable.
 */
#include "web/FormBody.h"
#include "web/FormReader.h"

#include <gtest/gtest.h>

#include <limits>

namespace qv::web {
namespace {

// Uses EXPECT because ASSERT cannot be used in a function that returns a value. After a failed
// parse the test goes on with an empty form.
FormBody Parsed(std::string_view body) {
    std::string error;
    std::optional<FormBody> form = FormBody::Parse(body, error);
    EXPECT_TRUE(form) << body << ": " << error;
    return form.value_or(FormBody{});
}

TEST(FormBodyTest, DecodesTheFormEncoding) {
    // Empty pieces between ampersands are skipped, and a name without "=" has an empty value. Only
    // a field that was not sent gives nullopt.
    const FormBody form = Parsed("name=Ann+Lee&avatar=http%3A%2F%2Fa%2Fb&empty=&&bare");
    EXPECT_EQ(form.Field("name"), "Ann Lee");
    EXPECT_EQ(form.Field("avatar"), "http://a/b");
    EXPECT_EQ(form.Field("empty"), "");
    EXPECT_EQ(form.Field("bare"), "");
    EXPECT_EQ(form.Field("missing"), std::nullopt);
}

TEST(FormBodyTest, RefusesWhatIsNotStrictlyAForm) {
    const std::string tooMany = [] {
        std::string body;
        // Running up to and including the limit makes one field too many. The names differ, so the
        // count is what gets refused and not a duplicate.
        for (std::size_t i = 0; i <= FormBody::kMaxFields; ++i) body += "f" + std::to_string(i) + "=1&";
        return body;
    }();
    for (const std::string& body : std::vector<std::string>{"a=%zz", "a=%4", "a=%", "%G1=1", "a=1&a=2", tooMany}) {
        std::string error;
        EXPECT_FALSE(FormBody::Parse(body, error)) << body;
        EXPECT_FALSE(error.empty()) << body;
    }
}

// The number means something only when the value is accepted.
struct IntegerCase {
    const char* value;
    bool accepted;
    std::int64_t number;
};

TEST(FormReaderTest, IntegersAreDigitsOnlyAndInRange) {
    // The values go into the body unencoded, so the plus in "+5" is decoded to a space before the
    // reader sees it. Leading zeros are allowed, and the longest value is too big for 64 bits.
    const IntegerCase cases[] = {
        {"0", true, 0},     {"500", true, 500},
        {"007", true, 7},   {"1000", true, 1000},
        {"1001", false, 0}, {"-1", false, 0},
        {"+5", false, 0},   {"5.0", false, 0},
        {"1e3", false, 0},  {" 5", false, 0},
        {"5 ", false, 0},   {"", false, 0},
        {"0x10", false, 0}, {"99999999999999999999999", false, 0},
        {"١٢", false, 0},
    };
    for (const IntegerCase& testCase : cases) {
        const FormBody form = Parsed(std::string("n=") + testCase.value);
        FormReader reader(form);
        const std::int64_t number = reader.Integer("n", 0, 1000);
        EXPECT_EQ(reader.Ok(), testCase.accepted) << '"' << testCase.value << '"';
        if (testCase.accepted) {
            EXPECT_EQ(number, testCase.number) << testCase.value;
        }
    }
}

TEST(FormReaderTest, CountryIsTwoCapitalsOrNull) {
    // An expected nullopt means refused. "Null" is accepted and read as an empty string, which is
    // not the same as sending an empty value.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"VN", "VN"},       {"Null", ""},           {"vn", std::nullopt}, {"VNM", std::nullopt},
        {"", std::nullopt}, {"null", std::nullopt}, {"V1", std::nullopt},
    };
    for (const auto& [value, expected] : cases) {
        const FormBody form = Parsed(std::string("country=") + value);
        FormReader reader(form);
        const std::string country = reader.Country("country");
        EXPECT_EQ(reader.Ok(), expected.has_value()) << value;
        if (expected) {
            EXPECT_EQ(country, *expected) << value;
        }
    }
}

TEST(FormReaderTest, KeepsTheFirstBrokenRuleAndNamesOnlyTheField) {
    const FormBody form = Parsed("table=use+Quorvex&score=abc");
    FormReader reader(form);
    // All three reads fail: the plus decodes to a space inside the token, the score is not a
    // number and the name is missing. Only the first failure is kept, and its message leaves out
    // the value sent.
    reader.Token("table", 32);
    reader.Integer("score", 0, 10);
    reader.Text("name", 10);
    EXPECT_FALSE(reader.Ok());
    EXPECT_EQ(reader.Error(), "table is not a token of printable characters");
}

TEST(FormReaderTest, TextAboveItsBoundIsRefused) {
    const FormBody form = Parsed("name=" + std::string(11, 'a'));
    FormReader reader(form);
    reader.Text("name", 10);
    EXPECT_EQ(reader.Error(), "name is too long");
}

}  // namespace
}  // namespace qv::web
