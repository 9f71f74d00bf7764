#pragma once

#include "engine/net/http.hpp"
#include "engine/net/web_reply.hpp"

#include <optional>

/// The two web services that verify a name with an ID number, and the rule for which of them is asked.
namespace game {

enum class RealNameResult { NoContact = -2, Refused = -1, Minor = 0, Adult = 1 };

/// The attempts at one pair of name and number. The store is only ever compared with, so it holds salted digests.
class RealNameAttempts {
public:
    enum class Attempt { First, Second, Later };

    RealNameAttempts(std::string_view name, std::string_view id);

    /// The maker's service has had the last word on this pair.
    bool answered() const;
    void mark_answered() const;
    /// Counts one more attempt, and says which it is.
    Attempt count() const;

private:
    std::string name_digest_, id_digest_;
};

engine::HttpRequest outside_real_name_request(const std::string& device, const std::string& name,
                                              const std::string& id);
engine::HttpRequest maker_real_name_request(const std::string& name, const std::string& id);

/// A real reply gives a verdict, and an age or a status, in some dozen bytes.
inline constexpr engine::WebService outside_service{"the real-name service", 16 << 10};
inline constexpr engine::WebService maker_service{"the maker's real-name service", 16 << 10};

/// Whether the pair passed. None for a reply that says neither.
std::optional<bool> read_outside_reply(const std::string& body);
std::optional<RealNameResult> read_maker_reply(const std::string& body);

} // namespace game
