/*
 * Boots the game on a copy of its content package and against a local server, and checks how far
 * it gets when a file, a reply or the host fails. The Boot fixture prepares everything before the
 * first frame, so a test can spoil the package first; run_to_entry stops just before the entry is
 * called, and reaching the scene myHall shows that the boot came through. The log is part of the
 * result: tests count its lines and look for texts that must not be there. The last two suites
 * make a game for each reply of the services.
 */
#include "bootstrap/dyn_res.hpp"
#include "driver/targets.hpp"
#include "engine/core/device.hpp"
#include "engine/core/digest.hpp"
#include "engine/package/resources.hpp"
#include "framework/game_model.hpp"
#include "host/desktop_host.hpp"
#include "support/logged.hpp"
#include "support/loopback_server.hpp"
#include "support/padded.hpp"
#include "support/play.hpp"
#include "support/settings_file.hpp"

#include <gmock/gmock.h>
#include <sqlite3.h>

#include <dlfcn.h>

namespace {

using namespace engine;
using AOTDynRes::DynRes;
using test::LoopbackServer;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
namespace fs = std::filesystem;

// The file of the package that the boot loads as a module; tests replace it to reach each way in
// which loading can fail.
constexpr const char* entry_module = "Assets/HotUpdateDll/HotUpdate.dll.bytes";
constexpr const char* content_path = "/dc1/dynRes/getResInfos";
// Sent to the content server as qvkey and looked for in the log, where it must not appear.
constexpr const char* app_key = "0123456789abcdef0123456789abcdef";

class BootLook : public testing::TestWithParam<app::Options> {};

TEST_P(BootLook, ShowsTheVersionRunsTheBarUpAndGoesWhenTheLobbyIsUp) {
    test::Play play(GetParam());
    play("wait 0.5");
    EXPECT_EQ(play.text("LoadingWindow.m_VersionText"), fmt::format("V {}.R 1.0", device().app_version));
    // stoi reads the digits in front and ignores the rest, so a text such as "42%" gives 42. The
    // bar must be under way but not full.
    const int percentage = std::stoi(play.text("LoadingWindow.m_ProgressText"));
    EXPECT_TRUE(percentage > 0 && percentage < 100) << percentage;
    EXPECT_FALSE(play.shown("GameRoot"));
    play.audit("boot");
    play.until_scene("myHall");
    // The window may outlast the change of scene by a moment.
    play("wait 0.1");
    EXPECT_FALSE(play.shown("LoadingWindow"));
}

INSTANTIATE_TEST_SUITE_P(, BootLook, testing::ValuesIn(test::every_look()), test::look_name);

/// A boot on a copy of the content package, which a test may spoil before the first frame.
class Boot : public testing::Test {
protected:
    // This body runs after all the members are built, play included. That works because the game
    // does not read the package before its first frame.
    Boot() { fs::copy(program_folder() / "package", packages_folder.path(), fs::copy_options::recursive); }

    // Makes the manifest agree with the given bytes in size and digest. A replaced file then
    // passes the check, so that a later step is the one to fail; a path without a file becomes a
    // listed file that cannot be fetched.
    void list_in_manifest(const std::string& path, const std::string& bytes) const {
        Json manifest = parse_json(*read_file(package / "manifest.json"));
        manifest["files"][path] = {{"size", bytes.size()}, {"sha256", sha256(bytes)}};
        replace_file(package / "manifest.json", json_text(manifest));
    }
    std::vector<std::string> errors() { return play.driver().take_logged_problems(); }

    /// Gives the boot's object as it is just before the entry is called.
    const DynRes& run_to_entry() {
        // The log must hold no such line from an earlier boot, or the wait could end too soon. A
        // test that restarts the game therefore clears the log before it calls this.
        const auto answered = [&] { return logged.count("资源包初始化") > 0 && world().scene_name() == "Boot"; };
        play.driver().run_until(answered, 10, "the package");
        return driver::need_target("DynRes").need<DynRes>();
    }

    // The order of these members matters. The settings need the server's address, and play needs
    // the settings file and the packages folder. Members are destroyed in reverse, so the game
    // ends while the others still exist, and logged is there from the game's first line on.
    TemporaryFolder packages_folder;
    const fs::path package = packages_folder.path() / "DefaultPackage";
    LoopbackServer server;
    test::SettingsFile settings{{{"content_server", server.address()}, {"app_key", app_key}}};
    test::Logged logged;
    test::Play play{{.config = settings.path(), .packages = packages_folder.path()}};
};

TEST_F(Boot, ReportsItsContentVersionAndKeepsAGoodReply) {
    server.answer(content_path, {R"({"code": 0, "data": {"rootDownloadUrl": "https://example.org/r",
        "maxManifestVersion": 9, "resInfos": [{"name": "ui.bundle", "version": 3, "md5": null, "extraInfo": null}]}})"});
    const DynRes& boot = run_to_entry();
    EXPECT_EQ(boot.m_ResUrl, "https://example.org/r");
    // The reply's maxManifestVersion of 9 does not become the version, which is 1. The total of 3
    // comes from the single resource, whose null fields do no harm.
    EXPECT_EQ(boot.m_RemoteManifest.value().version, 1);
    EXPECT_EQ(boot.m_RemoteManifest->GetResInfoTotalVersion(), 3);
    const auto request = server.requests().at(0);
    EXPECT_EQ(request.headers.at("Content-Type"), "application/json");
    // Compared as text, so the order of the keys and the lack of spaces are fixed too.
    EXPECT_EQ(request.body,
              fmt::format(R"({{"qvkey":"{}","manifestVersion":1,"debug":false,"userId":"063385865682957"}})", app_key));
    play.until_scene("myHall");
    EXPECT_EQ(logged.count("没有需要下载的文件"), 1);
    EXPECT_EQ(logged.count(app_key), 0);
}

TEST_F(Boot, GoesOnWhenTheContentServerIsWrongSlowOrAbsent) {
    // Each reply is paired with a text that must be logged exactly once. They range from a wrong
    // code or a missing field to broken JSON, one byte over the limit of 256 << 10 = 262144, an
    // error status and a stall. No reply at all stands for a server that is gone.
    const std::pair<std::optional<LoopbackServer::Reply>, const char*> cases[]{
        {{{R"({"code": 7, "data": {"resInfos": []}})"}}, "GetResInfoRequest result：7"},
        {{{R"({"code": 0})"}}, "POST URL:"},
        {{{R"({"code": 0, "data": {}})"}}, "'resInfos' not found"},
        {{{R"({"code": 0, "data": {"resInfos": [{"version": 1}]}})"}}, "'name' not found"},
        {{{R"({"code": 0.5, "data": {"resInfos": []}})"}}, "GetResInfoRequest result：0.5"},
        {{{R"({"code": 6.6e32, "data": {"resInfos": []}})"}}, "GetResInfoRequest result：6.6e+32"},
        {{{R"({"code": 0, "data": {"resInfos": [{"name": "a", "version": 2.5}]}})"}}, "a whole number was expected"},
        {{{"<html>Sign in to this network</html>"}}, "cannot be read: the JSON is broken at byte 1"},
        {{{test::padded(R"({"code": 0, "data": {"resInfos": []}})", (256 << 10) + 1)}}, "larger than the 262144 bytes"},
        {{{std::string(100'000, '[')}}, "nested too deeply"},
        {{{R"({"code": 0, "data": {"resInfos": []}})", 500}}, "GetResInfoRequest result：ProtocolError"},
        {{{.stalls = true}}, "Timeout"},
        {std::nullopt, "GetResInfoRequest result：ConnectionError"}};
    for (const auto& [reply, complaint] : cases) {
        SCOPED_TRACE(complaint);
        // The server is not started again after a stop, so the case without a reply has to come
        // last.
        reply ? server.answer(content_path, *reply) : server.stop();
        play.restart();
        // Cleared after the restart, so that the ready line of the boot before cannot satisfy
        // run_to_entry and each complaint is counted for this boot alone.
        logged.lines.clear();
        const DynRes& boot = run_to_entry();
        // Neither the manifest nor the address may be kept from a reply that was refused.
        EXPECT_FALSE(boot.m_RemoteManifest || boot.m_ResUrl);
        EXPECT_EQ(logged.count(complaint), 1);
        play.until_scene("myHall");
        EXPECT_EQ(logged.count(app_key), 0);
    }
}

TEST_F(Boot, AsksNothingWithoutANetwork) {
    device().network_reachable = false;
    // Points the region request at the same server, so that the empty list of requests below
    // speaks for both services.
    Billiard::GameModel::Instance().IPAddressURL = server.address() + "/lobby/ip";
    play.until_scene("myHall");
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(Boot, GoesOnWhenMetadataIsRefusedOrCannotBeRead) {
    struct FailingHost : desktop::DesktopHost {
        std::string call(std::string_view type, std::string_view method, const HostArguments& arguments) override {
            if (method != "getFromAssets")
                return DesktopHost::call(type, method, arguments);
            // The first two reads give an empty image and the third throws, so one boot goes
            // through both kinds of failure. Other methods go on to the real desktop host.
            return ++reads < 3 ? "" : throw std::runtime_error("no such asset");
        }
        int reads = 0;
    };
    const FailingHost& failing = Services::current().add<Host, FailingHost>();
    play.until_scene("myHall");
    EXPECT_EQ(logged.count("ret:BAD_IMAGE"), 2);
    // Exactly three reads: neither a refused image nor a failed one is asked for again.
    EXPECT_EQ(failing.reads, 3);
    EXPECT_THAT(errors(), ElementsAre("no such asset"));
}

TEST_F(Boot, GoesOnWithoutADownloadWhenTheVersionIsMissingOrUnknown) {
    // An empty version file comes first, then one that names a version the package does not have.
    for (const auto& [version, complaint] : {std::pair{"", "holds no version"}, {"9.9", "of the version 9.9"}}) {
        replace_file(package / "version.txt", version);
        play.restart();
        play.until_scene("myHall");
        EXPECT_THAT(errors(), ElementsAre(HasSubstr(complaint)));
    }
    // The log is not cleared between the two boots, so this covers both.
    EXPECT_EQ(logged.count("下载"), 0);
}

TEST_F(Boot, GoesOnWhenAFileCannotBeFetched) {
    // Listed but never written to the folder, so the boot tries to fetch it and fails.
    list_in_manifest("Assets/lost.bin", "lost");
    run_to_entry();
    EXPECT_EQ(play.text("LoadingWindow.m_LoadText"), "Loading:Assets/lost.bin");
    play.until_scene("myHall");
    EXPECT_EQ(logged.count("'Assets/lost.bin'下载失败，原因："), 1);
    EXPECT_EQ(logged.count("资源下载失败"), 1);
}

TEST_F(Boot, WithoutAReadableManifestTheEntryIsTriedAndRefused) {
    // The JSON breaks off inside a string. The boot reports the package, still tries the entry and
    // is refused there too, which makes two errors.
    replace_file(package / "manifest.json", R"({"version": "1)");
    play("wait 2");
    EXPECT_THAT(errors(), ElementsAre(StartsWith("资源包初始化失败："), HasSubstr("refused: no readable manifest")));
    // Without a manifest the boot does not get as far as asking for the version.
    EXPECT_EQ(logged.count("Request package Version"), 0);
    EXPECT_TRUE(play.shown("LoadingWindow.m_ProcessObj"));
    EXPECT_FALSE(play.shown("GameRoot"));
}

TEST_F(Boot, AnEntryThatDiffersFromTheManifestIsNeverRun) {
    std::string bytes = *read_file(package / entry_module);
    // Flipping one bit keeps the size, so the digest alone can tell the difference. The manifest
    // is left as it is on purpose.
    bytes.back() ^= 1; // it would still load
    replace_file(package / entry_module, bytes);
    play("wait 2");
    EXPECT_THAT(errors(), ElementsAre(HasSubstr("does not match the package's manifest")));
    EXPECT_FALSE(play.shown("GameRoot"));
}

TEST_F(Boot, AnEntryThatIsNoModuleLeavesTheWindowAsItWas) {
    replace_file(package / entry_module, "a text");
    // With the text listed, the file matches the manifest, and it is the loader that refuses it.
    list_in_manifest(entry_module, "a text");
    play("wait 2");
    EXPECT_THAT(errors(), ElementsAre(StartsWith("the module does not load")));
    EXPECT_TRUE(play.shown("LoadingWindow.m_ProcessObj"));
}

TEST_F(Boot, AModuleWithoutTheEntryMethodOnlyHidesTheBar) {
    Dl_info other_library;
    // dladdr names the file that a function was loaded from. This finds a real shared library,
    // which loads well but lacks the entry method. The test stops here on failure, since dli_fname
    // would then hold nothing to read.
    ASSERT_TRUE(dladdr(sqlite3_libversion(), &other_library));
    const std::string bytes = *read_file(other_library.dli_fname);
    replace_file(package / entry_module, bytes);
    list_in_manifest(entry_module, bytes);
    play("wait 2");
    EXPECT_TRUE(play.shown("LoadingWindow"));
    // The module did load, so the bar and the version go, while the window stays because no game
    // has come up to replace it.
    EXPECT_FALSE(play.shown("LoadingWindow.m_ProcessObj") || play.shown("LoadingWindow.m_VersionText"));
    EXPECT_FALSE(play.shown("GameRoot"));
}

// The log tells which service sent a reply that cannot be read, how large it was and where it failed: it quotes none of
// it, for the services' replies are never logged.
TEST(StartReplies, ThatCannotBeReadLeaveNoByteInTheLog) {
    const std::string start = R"({"code": 0, "data": {"rootDownloadUrl": "secret)";
    // The byte FF occurs nowhere in UTF-8, and JSON allows no bare control character such as 1B in
    // a string. The second reply is also over 1 MiB, so the size reported must hold for a large
    // one too.
    const std::string replies[]{start + "\xff\"}}", start + std::string(1 << 20, 'x') + "\xff\"}}",
                                start + "\x1b[2J\"}}"};
    LoopbackServer server;
    const test::SettingsFile settings({{"content_server", server.address()}, {"region_service", server.address()}});
    for (const std::string& reply : replies) {
        server.answer(content_path, {reply});
        server.answer("/lobby/ip", {reply});
        // Made anew for each reply, so the counts start from nothing, and before the game, so that
        // no line is missed.
        test::Logged logged;
        test::Play play({.config = settings.path()});
        play.until_scene("myHall");
        const std::string size = fmt::format("reply of {} bytes cannot be read", reply.size());
        EXPECT_EQ(logged.count("the content server's " + size), 1);
        EXPECT_EQ(logged.count("the region service's " + size), 1);
        EXPECT_EQ(logged.count("secret"), 0);
        EXPECT_EQ(logged.count("\x1b"), 0);
        EXPECT_EQ(logged.count("\xff"), 0);
    }
}

class RegionService : public testing::TestWithParam<const char*> {};

// Run once for each language, since the answer must not depend on the one the game is set to.
TEST_P(RegionService, RightWrongSlowOrAbsentItLeadsToTheLobby) {
    // The flag says whether the reply places the player in China. That takes "CN" in capitals as
    // the countryCode of a readable reply with a good status: "cn", a country of "CN" or the right
    // body with a 503 do not count, nor does one byte over 16 << 10 = 16384.
    const std::pair<std::optional<LoopbackServer::Reply>, bool> cases[]{
        {{{R"({"city": null, "country": "中国", "countryCode": "CN"})"}}, true},
        {{{R"({"country": "CN", "countryCode": "cn"})"}}, false},
        {{{R"({"countryCode": "CN"})", 503}}, false},
        {{{R"(["CN"])"}}, false},
        {{{"null"}}, false},
        {{{"<html>CN</html>"}}, false},
        {{{test::padded(R"({"countryCode": "CN"})", (16 << 10) + 1)}}, false},
        {{{.body = R"({"countryCode": "CN"})", .stalls = true}}, false},
        {std::nullopt, false}};
    LoopbackServer server;
    const test::SettingsFile settings({{"region_service", server.address()}});
    for (const auto& [reply, in_china] : cases) {
        // The stop is final for this server, so the absent case is the last.
        reply ? server.answer("/lobby/ip", *reply) : server.stop();
        test::Play play({.config = settings.path(), .language = GetParam()});
        play.until_scene("myHall");
        EXPECT_EQ(Billiard::GameModel::Instance().IsUserIPInCN, in_china) << (reply ? reply->body : "absent");
    }
    const auto requests = server.requests();
    // Nine cases less the absent one make eight requests: each game asks once, and a wrong or
    // stalled reply is not asked for again.
    ASSERT_EQ(requests.size(), std::size(cases) - 1);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].body, "");
    EXPECT_EQ(requests[0].headers.at("Content-Type"), "application/json;charset=utf-8");
}

INSTANTIATE_TEST_SUITE_P(, RegionService, testing::Values("en_US", "zh_CN", "zh_TW"),
                         [](const auto& language) { return language.param; });

} // namespace
