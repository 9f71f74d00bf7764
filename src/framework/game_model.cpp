#include "framework/game_model.hpp"

#include "engine/net/settings.hpp"

namespace Billiard {

using engine::settings;

GameModel::GameModel()
    : IPAddressURL(settings().url("region_service", "/lobby/ip")),
      ChinaRealNameURL(settings().url("real_name_service", "/api/rn/check/vemt")),
      QuorvinRealNameURL(settings().url("maker_real_name_service", "/dc1/realName/check")),
      quorvinOnlineParam(settings().url("parameter_service", "/QVGameServer/app/v1/gameParam/")) {}

} // namespace Billiard
