#pragma once

#include <string>

/// Digests and random tokens, as lowercase hexadecimal.
namespace engine {

std::string md5(std::string_view bytes);
std::string sha256(std::string_view bytes);
/// Costly on purpose: for a secret that is only ever compared, and is short enough to guess.
std::string slow_digest(std::string_view secret, std::string_view salt);
/// From the system's source of randomness, not the game's dice.
std::string random_token(std::size_t bytes);

} // namespace engine
