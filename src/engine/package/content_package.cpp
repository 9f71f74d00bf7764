/*
 * Serves files from a local folder after checking them against its manifest. `initialise` has to
 * come first: it fills the entries that `files_to_download`, `download` and `load` go by, and the
 * version that `update_manifest` compares. The work is done within each call, so the futures come
 * back already resolved. Entries are keyed by lower-case path but keep the manifest's spelling,
 * which is the one used to open the file.
 */
#include "engine/package/content_package.hpp"

#include "engine/core/digest.hpp"
#include "engine/core/json.hpp"
#include "engine/core/strings.hpp"
#include "engine/package/resources.hpp"
#include "engine/storage/files.hpp"

#include <fmt/core.h>

namespace engine {

namespace {

constexpr const char* manifest_file = "manifest.json";
constexpr const char* version_file = "version.txt";

Future<PackageResult> done(PackageResult result) {
    Future<PackageResult> future;
    future.resolve(std::move(result));
    return future;
}

} // namespace

Packages::Packages() : folder_(program_folder() / "package") {}

PackageResult ContentPackage::read_manifest() {
    const std::filesystem::path file = folder_ / manifest_file;
    entries_.clear();
    try {
        // A missing file becomes an empty text, which holds no version, and so ends in the same
        // handler as a damaged one.
        const Json manifest = parse_json(read_file(file).value_or(""));
        version_ = manifest.at("version");
        for (const auto& [path, entry] : manifest.at("files").items())
            entries_[lower_case(path)] = {path, entry.at("size"), entry.at("sha256")};
        return {};
    } catch (const std::exception&) {
        // Entries read before the fault are dropped, so that a half-read manifest does not pass
        // for a whole one.
        entries_.clear();
        return {fmt::format("the manifest {} is missing or damaged", file.string())};
    }
}

Future<PackageResult> ContentPackage::initialise() {
    return done(read_manifest());
}

Future<PackageResult> ContentPackage::request_version() const {
    const std::string version(trimmed(read_file(folder_ / version_file).value_or("")));
    return done(
        {version.empty() ? fmt::format("{} holds no version", (folder_ / version_file).string()) : "", version});
}

// Nothing is fetched: this succeeds only for the version that `read_manifest` has already found.
Future<PackageResult> ContentPackage::update_manifest(const std::string& version) {
    return done({version == version_ ? "" : fmt::format("the package has no manifest of the version {}", version)});
}

std::vector<std::string> ContentPackage::files_to_download() const {
    std::vector<std::string> wanted;
    // For a missing file `file_size` returns the largest unsigned value, which the cast turns into
    // -1. That equals no real size, so the file is wanted.
    for (const auto& [key, entry] : entries_)
        if (std::error_code absent;
            static_cast<long long>(std::filesystem::file_size(folder_ / entry.path, absent)) != entry.size)
            wanted.push_back(entry.path);
    return wanted;
}

// Stops at the first file that still fails after its tries; `further_tries` of 2 means up to three
// reads of each. The callbacks are called unchecked, and an empty `std::function` throws.
Future<PackageResult> ContentPackage::download(int further_tries, const DownloadCallbacks& callbacks) const {
    const std::vector<std::string> wanted = files_to_download();
    long long total_bytes = 0, current_bytes = 0;
    for (const std::string& path : wanted)
        total_bytes += entries_.at(lower_case(path)).size;
    int current_count = 0;
    for (const std::string& path : wanted) {
        const Entry& entry = entries_.at(lower_case(path));
        callbacks.on_file_start(path);
        PackageResult result = read_checked(entry);
        for (int tries = 0; tries < further_tries && !result.succeeded(); ++tries)
            result = read_checked(entry);
        if (!result.succeeded()) {
            callbacks.on_file_error(path, result.error);
            return done(result);
        }
        // For files of 10 and 30 bytes the calls are (2, 1, 40, 10) and (2, 2, 40, 40).
        callbacks.on_progress(static_cast<int>(wanted.size()), ++current_count, total_bytes,
                              current_bytes += entry.size);
    }
    return done({});
}

// The listed size is the limit for the read, and the digest then catches a file that is shorter or
// altered.
PackageResult ContentPackage::read_checked(const Entry& entry) const {
    auto bytes = read_file(folder_ / entry.path, static_cast<std::size_t>(entry.size));
    if (!bytes || sha256(*bytes) != entry.sha256)
        return {fmt::format("{} is missing or does not match the package's manifest", (folder_ / entry.path).string())};
    return {"", std::move(*bytes)};
}

Future<PackageResult> ContentPackage::load(std::string_view path) const {
    // Told apart from an unlisted path, because here every path would fail.
    if (entries_.empty())
        return done({fmt::format("no readable manifest is in {}", folder_.string())});
    const auto found = entries_.find(lower_case(path));
    if (found == entries_.end())
        return done({fmt::format("the manifest in {} does not list it", folder_.string())});
    return done(read_checked(found->second));
}

} // namespace engine
