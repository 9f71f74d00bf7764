/*
 * Builds the requests to two real-name services, reads their replies, and keeps track of the
 * attempts at a pair of name and number. RealNameAttempts turns the pair into salted digests when
 * it is constructed, and its methods compare these with the stored ones or write them there. The
 * request functions need the name and number themselves, since a digest cannot be turned back into
 * them. The readers reduce a reply to a verdict, or to none.
 */
#include "game/account/real_name_services.hpp"

#include "engine/core/digest.hpp"
#include "engine/core/json.hpp"
#include "engine/net/settings.hpp"
#include "engine/net/web_reply.hpp"
#include "framework/game_model.hpp"
#include "game/state/string_switch.hpp"

namespace game {

using Billiard::GameModel;
using engine::HttpRequest;
using engine::Json;

namespace {

constexpr double request_time_out = 3; // seconds
constexpr std::size_t salt_bytes = 16;
// An age of 17 is still Minor; 18 is Adult.
constexpr int oldest_minor = 17;
enum OutsideStatus { Passed = 0, PassedToo = 1, Failed = 2 };

// The salt is made on first use and then kept in the store, so equal input gives an equal digest
// in later sessions. If the salt were lost or replaced, the stored digests would match nothing,
// and a known pair would count as new.
std::string salted_digest(std::string_view secret) {
    const StoredText salt("real_name_salt");
    if (salt.get().empty())
        salt = engine::random_token(salt_bytes);
    return engine::slow_digest(secret, salt.get());
}

} // namespace

RealNameAttempts::RealNameAttempts(std::string_view name, std::string_view id)
    : name_digest_(salted_digest(name)), id_digest_(salted_digest(id)) {}

bool RealNameAttempts::answered() const {
    const GameModel& model = GameModel::Instance();
    // Both digests must match: the same name with another number is another pair.
    return model.UserRealName.get() == name_digest_ && model.UserCardID.get() == id_digest_;
}

void RealNameAttempts::mark_answered() const {
    GameModel::Instance().UserRealName = name_digest_;
    GameModel::Instance().UserCardID = id_digest_;
}

// Remembers one pair at a time. Trying A, A, A, B, A gives First, Second, Later, First, First,
// because B takes the place of A.
RealNameAttempts::Attempt RealNameAttempts::count() const {
    const StoredText first_name("ubj_first_check_by_country_name"), first_id("ubj_first_check_by_country_id");
    const StoredText second_name("ubj_second_check_by_country_name"), second_id("ubj_second_check_by_country_id");
    if (first_name.get() != name_digest_ || first_id.get() != id_digest_) {
        first_name = name_digest_;
        first_id = id_digest_;
        // Without this clearing, the second attempt at the new pair would find the old mark and be
        // counted as Later.
        second_name = "";
        second_id = "";
        return Attempt::First;
    }
    if (!second_name.get().empty())
        return Attempt::Later;
    second_name = name_digest_;
    second_id = id_digest_;
    return Attempt::Second;
}

HttpRequest outside_real_name_request(const std::string& device, const std::string& name, const std::string& id) {
    return HttpRequest::form(GameModel::Instance().ChinaRealNameURL, {{"ai", device}, {"name", name}, {"idNum", id}},
                             request_time_out);
}

HttpRequest maker_real_name_request(const std::string& name, const std::string& id) {
    // The signature covers name, number and suffix, joined in this order with nothing between
    // them, so it must be built from the same two strings that go into the form.
    const std::string sign = StringSwitch::Md5Sum(name + id + engine::settings().text("real_name_sign_suffix"));
    return HttpRequest::form(GameModel::Instance().QuorvinRealNameURL,
                             {{"realName", name}, {"cardNo", id}, {"sign", sign}}, request_time_out);
}

std::optional<bool> read_outside_reply(const std::string& body) {
    return engine::try_read_reply(outside_service, body, [](const Json& reply) -> std::optional<bool> {
        // An error code settles it as not passed, and the status is not looked at.
        if (engine::integer_in(reply.at("errcode")) != 0)
            return false;
        switch (engine::integer_in(reply.at("data").at("result").at("status"))) {
        case Passed:
        case PassedToo: return true;
        case Failed: return false;
        default: return std::nullopt;
        }
    });
}

std::optional<RealNameResult> read_maker_reply(const std::string& body) {
    return engine::try_read_reply(maker_service, body, [](const Json& reply) -> std::optional<RealNameResult> {
        // The test stops at a code other than 0, so `data` is read only after a good code, and the
        // age only after a passed check.
        if (engine::integer_in(reply.at("code")) != 0 || !reply.at("data").at("check").get<bool>())
            return RealNameResult::Refused;
        return engine::integer_in(reply.at("data").at("age")) > oldest_minor ? RealNameResult::Adult
                                                                             : RealNameResult::Minor;
    });
}

} // namespace game
