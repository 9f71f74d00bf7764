// The layout of SQLite's write-ahead log: a header, then frames of a header and a page each. Every frame carries a
// checksum that runs on from its predecessor's, and a commit's last frame gives the size of the store after it.
#include "engine/storage/write_ahead_log.hpp"

#include "engine/storage/files.hpp"

#include <fmt/core.h>

#include <cstdint>

namespace engine {

namespace {

constexpr std::size_t header_bytes = 32, frame_header_bytes = 24;
constexpr std::uint32_t magic = 0x377f0682; ///< its last bit says whether checksums read words big-end first
constexpr std::size_t least_page = 512, largest_page = 65536;
constexpr std::size_t magic_at = 0, page_size_at = 8, salts_at = 16, header_checksum_at = 24;
constexpr std::size_t page_number_at = 0, store_size_at = 4, frame_salts_at = 8, frame_checksum_at = 16;
constexpr std::size_t salts_bytes = 8, frame_summed_bytes = 8;

std::uint32_t big_end_first(std::string_view bytes, std::size_t at) {
    std::uint32_t word = 0;
    for (std::size_t i = 0; i < 4; ++i)
        word = word << 8 | static_cast<unsigned char>(bytes[at + i]);
    return word;
}

std::uint32_t little_end_first(std::string_view bytes, std::size_t at) {
    std::uint32_t word = 0;
    for (std::size_t i = 4; i > 0; --i)
        word = word << 8 | static_cast<unsigned char>(bytes[at + i - 1]);
    return word;
}

struct Checksum {
    std::uint32_t first = 0, second = 0;
    bool operator==(const Checksum&) const = default;
};

Checksum stored_checksum(std::string_view bytes, std::size_t at) {
    return {big_end_first(bytes, at), big_end_first(bytes, at + 4)};
}

class Log {
public:
    explicit Log(std::string_view bytes) : bytes_(bytes), big_end_(big_end_first(bytes, magic_at) & 1) {}

    bool header_whole() const {
        return (big_end_first(bytes_, magic_at) | 1) == (magic | 1) &&
               sum(0, header_checksum_at, {}) == stored_checksum(bytes_, header_checksum_at);
    }
    std::size_t page_size() const { return big_end_first(bytes_, page_size_at); }
    bool page_size_valid() const {
        return page_size() >= least_page && page_size() <= largest_page && (page_size() & (page_size() - 1)) == 0;
    }
    std::size_t frames() const { return (bytes_.size() - header_bytes) / frame_bytes(); }

    /// Against what its predecessor's checksum was when it was written: either the one stored, which damage to that
    /// frame's page leaves as it was, or the one that its page sums to, which damage to the stored one leaves.
    bool frame_whole(std::size_t frame) const {
        const std::size_t at = frame_at(frame);
        const auto sums_to = [&](Checksum before) {
            return summed(frame, before) == stored_checksum(bytes_, at + frame_checksum_at);
        };
        const bool runs_on =
            sums_to(checksum_before(frame)) || (frame > 0 && sums_to(summed(frame - 1, checksum_before(frame - 1))));
        return runs_on && big_end_first(bytes_, at + page_number_at) != 0 &&
               bytes_.substr(at + frame_salts_at, salts_bytes) == bytes_.substr(salts_at, salts_bytes);
    }
    bool ends_commit(std::size_t frame) const { return big_end_first(bytes_, frame_at(frame) + store_size_at) != 0; }

private:
    std::size_t frame_bytes() const { return frame_header_bytes + page_size(); }
    std::size_t frame_at(std::size_t frame) const { return header_bytes + frame * frame_bytes(); }

    /// The stored checksum that a frame's own runs on from: the header's for the first.
    Checksum checksum_before(std::size_t frame) const {
        return stored_checksum(bytes_, frame == 0 ? header_checksum_at : frame_at(frame - 1) + frame_checksum_at);
    }
    Checksum summed(std::size_t frame, Checksum before) const {
        const std::size_t at = frame_at(frame);
        return sum(at + frame_header_bytes, page_size(), sum(at, frame_summed_bytes, before));
    }

    Checksum sum(std::size_t at, std::size_t length, Checksum running) const {
        for (std::size_t i = at; i + 8 <= at + length; i += 8) {
            running.first += word(i) + running.second;
            running.second += word(i + 4) + running.first;
        }
        return running;
    }
    std::uint32_t word(std::size_t at) const {
        return big_end_ ? big_end_first(bytes_, at) : little_end_first(bytes_, at);
    }

    std::string_view bytes_;
    bool big_end_;
};

} // namespace

std::optional<std::string> damage_in_log(const std::filesystem::path& log_file) {
    const auto bytes = read_file(log_file);
    if (!bytes || bytes->size() < header_bytes)
        return std::nullopt;
    const Log log(*bytes);
    if (!log.header_whole() || !log.page_size_valid())
        return bytes->size() > header_bytes ? std::optional<std::string>("its header cannot be read") : std::nullopt;
    std::optional<std::size_t> unreadable;
    for (std::size_t frame = 0; frame < log.frames(); ++frame) {
        const bool whole = log.frame_whole(frame);
        if (!whole && !unreadable)
            unreadable = frame;
        else if (whole && unreadable && log.ends_commit(frame))
            return fmt::format("frame {} of {} cannot be read", *unreadable + 1, log.frames());
    }
    return std::nullopt;
}

} // namespace engine
