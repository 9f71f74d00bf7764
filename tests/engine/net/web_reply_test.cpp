/*
 * Reads replies for a service that allows 100 bytes, and checks that errors, warnings and logged
 * values tell sizes and reasons without quoting secrets. read_reply throws when the text or the
 * given reader fails, while try_read_reply logs one warning and returns nothing. The last test
 * covers the functions that make a single value fit for the log.
 */
#include "engine/net/web_reply.hpp"

#include "support/logged.hpp"
#include "support/padded.hpp"

#include <gmock/gmock.h>

namespace {

using namespace engine;

constexpr WebService service{"the test service", 100};

int code_in(const Json& reply) {
    return int_in(reply.at("code"));
}

TEST(WebReply, IsReadUpToItsServicesLargestAndRefusedUnreadAboveIt) {
    // The 101 brackets are also nested too deeply, but the size is the reason given, so it is
    // checked before any parsing. The unclosed object has 9 bytes and is reported at byte 10, just
    // past its end.
    const std::pair<std::string, std::string> refused[]{
        {test::padded(R"({"code":7})", 101), "it is larger than the 100 bytes that the service sends"},
        {std::string(101, '['), "it is larger than the 100 bytes that the service sends"},
        {R"({"code":"7"})", "a whole number was expected"},
        {R"({"cod":7})", "key 'code' not found"},
        {R"({"code":7)", "the JSON is broken at byte 10"},
        {std::string(40, '['), "the JSON is nested too deeply"},
    };
    // The limit is inclusive: exactly 100 bytes are still read.
    EXPECT_EQ(read_reply(service, test::padded(R"({"code":7})", 100), code_in), 7);
    for (const auto& [body, why] : refused) {
        try {
            read_reply(service, body, code_in);
            ADD_FAILURE() << "taken: " << body;
        } catch (const UnreadableReply& fault) {
            EXPECT_THAT(fault.what(), testing::StartsWith(fmt::format(
                                          "the test service's reply of {} bytes cannot be read: ", body.size())));
            EXPECT_THAT(fault.what(), testing::EndsWith(why));
        }
    }
}

TEST(WebReply, ThatCannotBeReadIsOneWarningWithNothingOfItsText) {
    // Taking a string from an array throws here in the reader, after the JSON itself has parsed
    // well.
    const auto read = [](const Json& reply) { return std::optional(reply.at("code").get<std::string>()); };
    test::Logged logged;
    EXPECT_EQ(try_read_reply(service, R"({"code":"ok"})", read), "ok");
    EXPECT_TRUE(logged.lines.empty());
    // The four fail in different ways: cut short, a byte that is not UTF-8, the wrong type, and
    // 200 bytes where 100 are allowed.
    const std::string bodies[]{R"({"code":"secret)", "{\"code\":\"secret\xff\"}", R"({"code":["secret"]})",
                               test::padded(R"({"code":"secret"})", 200)};
    for (const std::string& body : bodies) {
        // Cleared each time round, so that the count of one belongs to this body alone.
        logged.lines.clear();
        EXPECT_EQ(try_read_reply(service, body, read), std::nullopt);
        ASSERT_EQ(logged.lines.size(), 1u);
        EXPECT_THAT(logged.lines[0], testing::HasSubstr(fmt::format("reply of {} bytes", body.size())));
        EXPECT_EQ(logged.count("secret"), 0) << logged.lines[0];
    }
}

TEST(WebReply, ItsTextsAreLoggedOnlyAsShortPrintableLines) {
    // Up to 200 printable bytes are shown, and a longer text gives only its size. Sizes are in
    // bytes, so two Chinese characters count 6. Arrays and objects tell just how many entries they
    // hold.
    const std::pair<Json, std::string> values[]{
        {"https://example.org/root", R"("https://example.org/root")"},
        {std::string(200, 'a'), fmt::format("\"{}\"", std::string(200, 'a'))},
        {std::string(201, 'a'), "(a text of 201 bytes)"},
        {"a\nb", "(a text of 3 bytes)"},
        {"\x1b[2J", "(a text of 4 bytes)"},
        {"中国", "(a text of 6 bytes)"},
        {6.6e32, "6.6e+32"},
        {-7, "-7"},
        {nullptr, "null"},
        {Json::array({"secret", 1}), "(an array of size 2)"},
        {Json::object({{"secret", 1}}), "(an object of size 1)"},
    };
    for (const auto& [value, logged] : values)
        EXPECT_EQ(loggable_value(value), logged) << json_text(value);
    // Plain text gets no quotes, unlike a JSON text above.
    EXPECT_EQ(loggable("Wed, 30 Dec 2026 16:00:00 GMT"), "Wed, 30 Dec 2026 16:00:00 GMT");
    EXPECT_EQ(loggable(std::string(4 << 20, ' ')), "(a text of 4194304 bytes)");
}

} // namespace
