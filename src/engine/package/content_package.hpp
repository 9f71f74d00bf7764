#pragma once

#include "engine/core/future.hpp"
#include "engine/core/services.hpp"

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

/// How an operation of the package ended.
struct PackageResult {
    std::string error; ///< empty on success
    std::string text;  ///< the version or the bytes that were asked for

    bool succeeded() const { return error.empty(); }
};

struct DownloadCallbacks {
    std::function<void(const std::string& file, const std::string& error)> on_file_error;
    std::function<void(int total_count, int current_count, long long total_bytes, long long current_bytes)> on_progress;
    std::function<void(const std::string& file)> on_file_start;
};

/// A folder of assets with a version and a manifest of their sizes and digests. It is only ever opened offline, so a
/// "download" can do no more than look again for a file that was missing.
class ContentPackage {
public:
    explicit ContentPackage(std::filesystem::path folder) : folder_(std::move(folder)) {}

    Future<PackageResult> initialise();
    Future<PackageResult> request_version() const;
    Future<PackageResult> update_manifest(const std::string& version);

    /// The files of the manifest that are not there at their size.
    std::vector<std::string> files_to_download() const;
    Future<PackageResult> download(int further_tries, const DownloadCallbacks& callbacks) const;

    /// The bytes of an asset, once they have been checked against the manifest.
    Future<PackageResult> load(std::string_view path) const;

private:
    struct Entry {
        std::string path;
        long long size = 0;
        std::string sha256;
    };

    PackageResult read_manifest();
    PackageResult read_checked(const Entry& entry) const;

    std::filesystem::path folder_;
    std::string version_;
    std::map<std::string, Entry> entries_; ///< by path in lower case
};

/// The run's content packages, by name.
class Packages {
public:
    Packages();
    explicit Packages(std::filesystem::path folder) : folder_(std::move(folder)) {}

    ContentPackage& create(const std::string& name) {
        return packages_.try_emplace(name, folder_ / name).first->second;
    }
    ContentPackage* find(const std::string& name) { return packages_.contains(name) ? &packages_.at(name) : nullptr; }

private:
    std::filesystem::path folder_;
    std::map<std::string, ContentPackage> packages_;
};

inline Packages& packages() {
    return service<Packages>();
}

} // namespace engine
