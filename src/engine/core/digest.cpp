/*
 * Fills a buffer through OpenSSL, by digest, key derivation or random bytes, and passes it with
 * the call's status to one formatter, so that a failure throws instead of giving text.
 */
#include "engine/core/digest.hpp"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>
#include <vector>

namespace engine {

namespace {

using Bytes = std::vector<unsigned char>;
// Another number gives other digests, so those made before would no longer match.
constexpr int slow_rounds = 200'000;

std::string hexadecimal(const Bytes& bytes, int status) {
    if (status != 1)
        throw std::runtime_error("the cryptography library failed");
    // Two digits for each byte, with a leading zero: 10 becomes "0a", and 32 bytes make 64
    // characters.
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

std::string digest(std::string_view bytes, const EVP_MD* kind) {
    Bytes result(static_cast<std::size_t>(EVP_MD_get_size(kind)));
    // The buffer goes in by reference, so the formatter sees it filled.
    return hexadecimal(result, EVP_Digest(bytes.data(), bytes.size(), result.data(), nullptr, kind, nullptr));
}

} // namespace

std::string md5(std::string_view bytes) {
    return digest(bytes, EVP_md5());
}

std::string sha256(std::string_view bytes) {
    return digest(bytes, EVP_sha256());
}

std::string slow_digest(std::string_view secret, std::string_view salt) {
    Bytes result(32);
    return hexadecimal(result, PKCS5_PBKDF2_HMAC(secret.data(), static_cast<int>(secret.size()),
                                                 reinterpret_cast<const unsigned char*>(salt.data()),
                                                 static_cast<int>(salt.size()), slow_rounds, EVP_sha256(),
                                                 static_cast<int>(result.size()), result.data()));
}

std::string random_token(std::size_t bytes) {
    Bytes result(bytes);
    return hexadecimal(result, RAND_bytes(result.data(), static_cast<int>(bytes)));
}

} // namespace engine
