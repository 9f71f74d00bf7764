/*
 * Loads named texts from a JSON file once, in the constructor, and answers lookups from memory.
 * The bytes pass a chain of checks, each of which relies on the one before: readable within the
 * size limit, UTF-8, one JSON object, then each entry's type and, for names with an address
 * suffix, its scheme and host. The first failure throws.
 */
#include "engine/net/settings.hpp"

#include "engine/core/json.hpp"
#include "engine/core/strings.hpp"
#include "engine/net/web_library.hpp"
#include "engine/storage/files.hpp"

#include <arpa/inet.h>
#include <fmt/core.h>

namespace engine {

namespace {

// A deployment's settings take a few hundred bytes.
constexpr std::uintmax_t largest_mib = 1, largest_file = largest_mib << 20;

// A size that cannot be told counts as not larger, so a missing file gets the message that it
// cannot be read.
bool larger_than(const std::filesystem::path& file, std::uintmax_t bytes) {
    std::error_code unknown;
    const std::uintmax_t size = std::filesystem::file_size(file, unknown);
    return !unknown && size > bytes;
}

bool is_loopback(const std::string& host) {
    in_addr address{};
    const bool numeric = inet_pton(AF_INET, host.c_str(), &address) == 1;
    return host == "localhost" || host == "[::1]" || (numeric && ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET);
}

void check_address(const std::string& name, const std::string& address) {
    const auto parts = web_library().parts(address);
    if (!parts || !(parts->scheme == "https" || (parts->scheme == "http" && is_loopback(parts->host))))
        throw std::runtime_error(
            fmt::format("'{}' must be like https://example.org (plain http is for loopback only)", name));
}

/// Broken JSON reads as no object, and is refused as one.
Json parse_quietly(const std::string& text) {
    try {
        return parse_json(text, RepeatedKeys::refused);
    } catch (const RepeatedKey& repeat) {
        throw std::runtime_error(fmt::format("'{}' is given twice", repeat.key()));
    } catch (const std::exception&) {
        return {};
    }
}

} // namespace

Settings::Settings(const std::filesystem::path& file) try {
    const auto bytes = read_file(file, largest_file);
    if (!bytes && larger_than(file, largest_file))
        throw std::runtime_error(fmt::format("it is larger than {} MiB, which no settings need", largest_mib));
    if (!bytes)
        throw std::runtime_error("it cannot be read; check the path given to --config");
    if (!is_utf8(*bytes))
        throw std::runtime_error("it is not UTF-8 text");
    const Json all = parse_quietly(*bytes);
    if (!all.is_object())
        throw std::runtime_error("it must be one JSON object of texts");
    for (const auto& [name, value] : all.items()) {
        if (!value.is_string())
            throw std::runtime_error(fmt::format("'{}' must be a text in quotes", name));
        const std::string& text = texts_[name] = value.get<std::string>();
        // An empty text skips the check: it leaves the address unset, and `url` then gives an
        // empty string.
        if (!text.empty() && (name.ends_with("_server") || name.ends_with("_service") || name.ends_with("_site")))
            check_address(name, text);
    }
} catch (const std::runtime_error& fault) {
    throw std::runtime_error(fmt::format("the settings file {}: {}", file.string(), fault.what()));
}

// A name that is present with an empty text gives that empty text, not `otherwise`.
std::string Settings::text(std::string_view name, std::string_view otherwise) const {
    const auto found = texts_.find(name);
    return found == texts_.end() ? std::string(otherwise) : found->second;
}

std::string Settings::url(std::string_view name, std::string_view path) const {
    std::string address = text(name);
    if (address.ends_with('/'))
        address.pop_back();
    return address.empty() ? address : address.append(path);
}

} // namespace engine
