#pragma once

#include <string>

namespace test {

/// The same reply, with as many spaces after it as make it that long.
inline std::string padded(std::string reply, std::size_t size) {
    reply.resize(size, ' ');
    return reply;
}

} // namespace test
