/*
 * Watches the file's folder through inotify and counts the opens that carry the file's name.
 * Notices queue up in the kernel until taken() drains them, so each call covers the time since the
 * one before.
 */
#include "support/file_opens.hpp"

#include <array>
#include <climits>
#include <cstring>
#include <system_error>

#include <sys/inotify.h>
#include <unistd.h>

namespace test {

FileOpens::FileOpens(const std::filesystem::path& file)
    : name_(file.filename()), notices_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    // Alike notices in a row are merged into one, and a close parts two opens.
    if (notices_ < 0 || inotify_add_watch(notices_, file.parent_path().c_str(), IN_OPEN | IN_CLOSE) < 0)
        throw std::system_error(errno, std::generic_category(), file.string());
}

FileOpens::~FileOpens() {
    close(notices_);
}

long FileOpens::taken() {
    alignas(inotify_event) std::array<char, 1 << 16> buffer{};
    long opens = 0;
    // The descriptor does not block, so an empty queue makes read fail and ends the loop.
    for (ssize_t length = 0; (length = read(notices_, buffer.data(), buffer.size())) > 0;)
        for (ssize_t at = 0; at < length;) {
            inotify_event notice{};
            std::memcpy(&notice, buffer.data() + at, sizeof notice);
            const char* name = buffer.data() + at + sizeof notice;
            // Once notices are lost the count stays at LONG_MAX, and the check below keeps later
            // opens from overflowing it.
            if (notice.mask & IN_Q_OVERFLOW)
                opens = LONG_MAX;
            else if ((notice.mask & IN_OPEN) && notice.len > 0 && name == name_ && opens < LONG_MAX)
                ++opens;
            // Notices vary in length, as each is followed by len bytes of name.
            at += static_cast<ssize_t>(sizeof notice + notice.len);
        }
    return opens;
}

} // namespace test
