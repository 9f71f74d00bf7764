#pragma once

#include "bootstrap/content_server.hpp"
#include "bootstrap/loading_window.hpp"
#include "engine/package/content_package.hpp"

namespace AOTDynRes {

/// The boot: it prepares the content package and enters the game-entry module. A step that fails is logged, and the
/// next one runs all the same.
class DynRes : public engine::Behaviour {
public:
    /// From a good reply of the content server. The package is only ever opened offline, so nothing fetches from them.
    std::optional<DynResManifest> m_RemoteManifest;
    std::optional<std::string> m_ResUrl;

    void configure(const engine::Attributes& attributes) override;

private:
    void on_start() override { start(Boot()); }
    engine::Routine Boot();
    static void LoadMetadataForAOTAssemblies();
    static std::string ReadAllBytes(const std::string& abName);
    engine::Routine RequestResInfo();
    engine::Routine InitResInfo(std::string userID);
    engine::Routine InitPackage();
    engine::Routine RequestPackageVersion();
    engine::Routine UpdatePackageManifest(std::string packageVersion);
    engine::Routine Download();
    engine::Routine LoadHotUpdateAssembly();

    engine::ContentPackage* package = nullptr;
    engine::Field<LoadingWindow> window_{this, "LoadingWindow"};
    DynResConfig GlobalConfig;
};

} // namespace AOTDynRes
