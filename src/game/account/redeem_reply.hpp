#pragma once

#include "engine/net/web_reply.hpp"

#include <optional>
#include <string>
#include <vector>

namespace game {

/// One thing that a redeemed code gives: `propType` 0 is gold, 6 bill and 17 diamonds; others give nothing.
struct RedeemGrant {
    long long propType = 0;
    long long sendCnt = 0;

    void pay() const;
};

/// The redeem service's answer: `code` 0 redeemed, 1 an unknown code, 3 a spent one.
struct RedeemReply {
    static constexpr long long no_contact = -2;

    long long code = no_contact;
    std::vector<RedeemGrant> grants;
};

/// A real reply lists a few grants in some hundred bytes.
inline constexpr engine::WebService redeem_service{"the redeem service", 64 << 10};

/// None for a reply that cannot be read, or that is far larger than any that the service sends. An amount that is
/// negative or no whole number is left out.
std::optional<RedeemReply> read_redeem_reply(const std::string& body);

} // namespace game
