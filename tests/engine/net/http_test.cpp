/*
 * Sends requests through Http to a loopback server, then compares what the server recorded with
 * what was sent, and the reply with what was set up. The request tests go through exchange, which
 * waits for the reply. The Settings tests cover which service addresses are accepted and how a
 * repeated key is reported.
 */
#include "engine/net/http.hpp"

#include "engine/net/settings.hpp"
#include "support/loopback_server.hpp"
#include "support/settings_file.hpp"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <thread>

namespace {

using namespace engine;
using test::LoopbackServer;
using testing::HasSubstr;
using Result = HttpReply::Result;

// Turns the polled client into a blocking call: poll is repeated until the client is no longer
// busy, and only then is the value taken. The short sleep keeps the loop from using a whole core.
HttpReply exchange(const HttpRequest& request) {
    Http client;
    const Future<HttpReply> reply = client.send(request);
    for (; client.busy(); client.poll())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return reply.value();
}

TEST(Http, SendsBodiesAndHeadersAsTheyAre) {
    LoopbackServer server;
    server.answer("/echo", {"好"});
    // The length is given because the text holds a zero byte, at which a string made from the bare
    // literal would end after 10 of its 13 bytes.
    const std::string body("{\"a\":\"é&=\0\"}", 13);
    const HttpReply reply = exchange(
        {server.address() + "/echo", "application/json", body, 0, {{"Token", "7"}, {"Bad", "1\r\nSmuggled: 2"}}});
    EXPECT_TRUE(reply.ok());
    EXPECT_EQ(reply.body, "好");
    const auto request = server.requests().at(0);
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.body, body);
    EXPECT_EQ(request.headers.at("Content-Type"), "application/json");
    EXPECT_EQ(request.headers.at("Token"), "7");
    // The value of "Bad" holds a line break, and sent as it stands it would start a header of its
    // own.
    EXPECT_FALSE(request.headers.contains("Smuggled"));
}

TEST(Http, NothingTypedIntoAFormBecomesAnotherField) {
    LoopbackServer server;
    // The values hold the signs that a form uses itself. Unescaped, "&id=2" would arrive as a
    // second id, and "+" as a space.
    const TextPairs fields{{"id", "1 + 1 = 100%"}, {"name", "张三&id=2"}};
    exchange(HttpRequest::form(server.address() + "/form", fields, 0));
    EXPECT_THAT(server.requests().at(0).form, testing::ElementsAreArray(fields));
}

TEST(Http, EveryKindOfTroubleComesBackAsAFailure) {
    LoopbackServer server;
    server.answer("/good", {"{}"});
    server.answer("/broken", {"{}", 500});
    server.answer("/moved", {.status = 302, .headers = {{"Location", "/good"}}});
    // This is 5 MiB, more than the 4 MiB that a reply may hold, so the exchange ends as a
    // connection error although the server answers properly.
    server.answer("/endless", {std::string(5 << 20, ' ')});
    server.answer("/slow", {.stalls = true});
    EXPECT_EQ(exchange({server.address() + "/broken"}).result, Result::ProtocolError);
    // The redirect is not followed; /good would have given a success.
    EXPECT_EQ(exchange({server.address() + "/moved"}).result, Result::ProtocolError);
    EXPECT_EQ(exchange({server.address() + "/endless"}).result, Result::ConnectionError);
    EXPECT_THAT(exchange({.url = server.address() + "/slow", .time_out = 0.1}).error, HasSubstr("Timeout"));
    // If file addresses were taken, this one would read as an empty success.
    EXPECT_FALSE(exchange({.url = "file:///dev/null", .get = true}).ok());
    server.stop();
    EXPECT_EQ(exchange({server.address() + "/good"}).result, Result::ConnectionError);

    // A request without an address fails at once, with no poll, and its future can still be read
    // after the temporary client is gone.
    const Future<HttpReply> unaddressed = Http().send({});
    EXPECT_TRUE(unaddressed.ready() && !unaddressed.value().ok());
}

TEST(Http, SendsNothingToAServerWhoseCertificateIsNotTrusted) {
    LoopbackServer server(LoopbackServer::Scheme::Untrusted);
    server.answer("/", {"{}"});
    EXPECT_THAT(exchange({server.address() + "/"}).error, HasSubstr("certificate"));
    // Nothing was recorded, so the exchange broke off before the request itself went out.
    EXPECT_TRUE(server.requests().empty());
}

// The temporary settings file lasts until the end of the whole expression, so it is still there
// while Settings reads it.
Settings with_region_service(const std::string& address) {
    return Settings(test::SettingsFile({{"region_service", address}, {"app_key", "k"}}).path());
}

TEST(Settings, TakePlainHttpForLoopbackOnly) {
    for (const std::string address :
         {"https://example.org", "http://127.0.0.1:8080", "http://localhost", "http://[::1]:9"})
        EXPECT_EQ(with_region_service(address + "/").url("region_service", "/ip"), address + "/ip");
    // In the second address the loopback number only begins a longer host name; in the third
    // localhost is a user name, and the host follows the @.
    for (const char* address : {"http://example.org", "http://127.0.0.1.example.org", "http://localhost@example.org",
                                "http://10.0.0.1", "ftp://127.0.0.1", "example.org"})
        EXPECT_THROW(with_region_service(address), std::runtime_error) << address;
    // An empty address is allowed and gives an empty URL, not a bare "/ip".
    EXPECT_EQ(with_region_service("").url("region_service", "/ip"), "");
}

TEST(Settings, RefuseAKeyGivenTwiceByName) {
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.path() / "settings.json";
    replace_file(file, R"({"app_key": "first", "region_service": "", "app_key": "second"})");
    EXPECT_THAT([&] { Settings{file}; }, testing::ThrowsMessage<std::runtime_error>(fmt::format(
                                             "the settings file {}: 'app_key' is given twice", file.string())));
}

} // namespace
