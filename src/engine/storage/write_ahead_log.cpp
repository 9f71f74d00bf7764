// The layout of SQLite's write-ahead log: a header, then frames of a header and a page each. Every frame carries a
// checksum that runs on from its predecessor's, and a commit's last frame gives the size of the store after it.
#include "engine/storage/write_ahead_log.hpp"

#include "engine/storage/files.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <compare>
#include <cstdint>
#include <set>
#include <vector>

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
    auto operator<=>(const Checksum&) const = default;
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
    std::size_t frame_at(std::size_t frame) const { return header_bytes + frame * frame_bytes(); }

    /// Whether the store reads the frame at `at` after the one before it, as it reads a log: the frame is of this
    /// log, and its checksum runs on from its predecessor's (the header's for the first).
    bool read_after_predecessor(std::size_t at) const {
        return of_this_log(at) && runs_on_from(at) == checksum_before(at);
    }

    /// Whether a frame that the store does not read, at `at` or after it, ends a commit that was written whole: its
    /// checksum runs on from one that the log holds, so that it was written after that one, and not cut short.
    bool whole_commit_at_or_after(std::size_t at) const {
        const auto frames = frames_of_this_log();
        const auto held = checksums_held(frames);
        return std::ranges::any_of(frames, [&](std::size_t frame) {
            return frame >= at && ends_commit(frame) && held.contains(runs_on_from(frame));
        });
    }

private:
    std::size_t frame_bytes() const { return frame_header_bytes + page_size(); }

    bool of_this_log(std::size_t at) const {
        return big_end_first(bytes_, at + page_number_at) != 0 &&
               bytes_.substr(at + frame_salts_at, salts_bytes) == bytes_.substr(salts_at, salts_bytes);
    }
    bool ends_commit(std::size_t at) const { return big_end_first(bytes_, at + store_size_at) != 0; }

    /// Each place where a frame of this log may begin: where this log's salts stand, in line with the frames before
    /// or not, as bytes cut out of a frame leave the frames after it out of line. The search ends at twice as many as
    /// fit in the log, which allows for frames cut short: salts found more often than that are in pages.
    std::vector<std::size_t> frames_of_this_log() const {
        std::vector<std::size_t> found;
        const std::size_t most = 2 * (frames() + 1);
        const auto salts = bytes_.substr(salts_at, salts_bytes);
        for (auto at = bytes_.find(salts, header_bytes + frame_salts_at);
             at != std::string_view::npos && found.size() < most; at = bytes_.find(salts, at + 1))
            if (at - frame_salts_at + frame_bytes() <= bytes_.size() && of_this_log(at - frame_salts_at))
                found.push_back(at - frame_salts_at);
        return found;
    }

    /// The checksums that a frame written whole may run on from: the header's, each frame's, and what each frame in
    /// line sums to after its predecessor, which damage to the checksum stored in that frame leaves as it was.
    std::set<Checksum> checksums_held(const std::vector<std::size_t>& found) const {
        std::set<Checksum> held{stored_checksum(bytes_, header_checksum_at)};
        for (std::size_t frame = 0; frame < frames(); ++frame) {
            held.insert(stored_checksum(bytes_, frame_at(frame) + frame_checksum_at));
            held.insert(summed(frame_at(frame), checksum_before(frame_at(frame))));
        }
        for (const std::size_t at : found)
            held.insert(stored_checksum(bytes_, at + frame_checksum_at));
        return held;
    }

    /// The stored checksum that a frame in line at `at` runs on from: the header's for the first.
    Checksum checksum_before(std::size_t at) const {
        return stored_checksum(bytes_,
                               at == header_bytes ? header_checksum_at : at - frame_bytes() + frame_checksum_at);
    }
    Checksum summed(std::size_t at, Checksum before) const {
        return sum(at + frame_header_bytes, page_size(), sum(at, frame_summed_bytes, before));
    }
    /// The checksum that the one stored in the frame at `at` was summed on from, found by undoing the sum.
    Checksum runs_on_from(std::size_t at) const {
        return unsum(at, frame_summed_bytes,
                     unsum(at + frame_header_bytes, page_size(), stored_checksum(bytes_, at + frame_checksum_at)));
    }

    Checksum sum(std::size_t at, std::size_t length, Checksum running) const {
        for (std::size_t i = at; i + 8 <= at + length; i += 8) {
            running.first += word(i) + running.second;
            running.second += word(i + 4) + running.first;
        }
        return running;
    }
    Checksum unsum(std::size_t at, std::size_t length, Checksum running) const {
        for (std::size_t i = at + length; i >= at + 8; i -= 8) {
            running.second -= word(i - 4) + running.first;
            running.first -= word(i - 8) + running.second;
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
    std::size_t read = 0;
    while (read < log.frames() && log.read_after_predecessor(log.frame_at(read)))
        ++read;
    if (read < log.frames() && log.whole_commit_at_or_after(log.frame_at(read)))
        return fmt::format("frame {} of {} cannot be read", read + 1, log.frames());
    return std::nullopt;
}

} // namespace engine
