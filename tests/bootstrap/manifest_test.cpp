/*
 * Checks how a versioned resource list answers look-ups by name, how remote addresses are built
 * from two such lists, and how built-in files are matched by package, name and checksum. The first
 * two tests fill their lists through manifest_of. The last registers a helper in a local Services,
 * and the static queries are answered from what stands there.
 */
#include "bootstrap/manifest.hpp"

#include "engine/core/services.hpp"

#include <gtest/gtest.h>

namespace {

using namespace AOTDynRes;

DynResManifest manifest_of(std::vector<DynResInfo> infos) {
    DynResManifest manifest;
    manifest.ResetResInfos(std::move(infos));
    return manifest;
}

TEST(DynResManifest, TheFirstOfTheHighestVersionCountsAndANameIsAddedOnce) {
    DynResManifest manifest = manifest_of({{2, "old", "a.bundle"}, {5, "first", "a.bundle"}, {5, "last", "a.bundle"}});
    // Versions 2, 5 and 5 share the name; the highest is held twice, and the earlier entry wins
    // the tie.
    EXPECT_EQ(manifest.GetDynResInfoByName("a.bundle")->md5, "first");
    EXPECT_THROW(manifest.AddResInfo({9, "", "a.bundle"}), std::invalid_argument);
    // The refused version 9 left nothing behind: repeated names are listed again, and the total is
    // 2 + 5 + 5 = 12.
    EXPECT_EQ(manifest.GetAllResNames().size(), 3u);
    EXPECT_EQ(manifest.GetResInfoTotalVersion(), 12);
    manifest.ResetResInfos({});
    EXPECT_EQ(manifest.GetDynResInfoByName("a.bundle"), nullptr);
}

TEST(DynResManifest, AnAddressTakesTheRemoteVersionBeforeTheLocal) {
    const RemoteServices services("R", "other", manifest_of({{3, "", "ui.bundle"}}),
                                  manifest_of({{8, "", "ui.bundle"}, {2, "", "a.b.dat"}}));
    // The first list's 3 beats the second list's 8, so the order of the lists decides and not the
    // higher number.
    EXPECT_EQ(services.GetRemoteMainURL("ui.bundle"), "R/ui_3.bundle");
    // The version goes before the last dot only.
    EXPECT_EQ(services.GetRemoteFallbackURL("a.b.dat"), "R/a.b_2.dat");
    EXPECT_EQ(services.GetRemoteMainURL("unlisted"), "");
}

TEST(DynResManifest, BuiltInFilesAreComparedByChecksumOnlyWhenAskedTo) {
    engine::Services services;
    services.add<StreamingAssetsHelper>(
        R"({"BuildinFiles": [{"PackageName": "P", "FileName": "f", "FileCRC32": "1"}]})");
    EXPECT_TRUE(GameQueryServices::Query("P", "f", "2"));
    EXPECT_FALSE(GameQueryServices::Query("P", "g", "1") || GameQueryServices::Query("Q", "f", "1"));
    engine::service<GameQueryServices>().CompareFileCRC = true;
    EXPECT_TRUE(GameQueryServices::Query("P", "f", "1"));
    EXPECT_FALSE(GameQueryServices::Query("P", "f", "2"));
}

} // namespace
