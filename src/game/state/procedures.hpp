#pragma once

#include "engine/core/json.hpp"
#include "engine/net/web_reply.hpp"
#include "framework/procedure.hpp"

/// The two phases of a run: loading, then the lobby for good.
namespace Billiard {

inline constexpr const char* loading_window_path = "Assets/Prefabs/Window/LoadingWindow.prefab";

/// The reply of the region lookup.
struct UserOnlineData {
    /// A real reply names a city and a country in a few dozen bytes.
    static constexpr engine::WebService service{"the region service", 16 << 10};

    std::string countryCode;
};

void from_json(const engine::Json& reply, UserOnlineData& data);

class ProcedureMgr : public FrameWork::ProcedureMgrBase {};

class ProcedureLoad : public FrameWork::State<ProcedureMgr> {
    void OnEnter() override;
    engine::Routine GameInit();
    static engine::Routine JudgeIP();
};

class ProcedureLobby : public FrameWork::State<ProcedureMgr> {};

} // namespace Billiard
