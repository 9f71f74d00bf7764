#pragma once

#include "framework/procedure.hpp"

/// The two phases of a run: loading, then the lobby for good.
namespace Billiard {

inline constexpr const char* loading_window_path = "Assets/Prefabs/Window/LoadingWindow.prefab";

class ProcedureMgr : public FrameWork::ProcedureMgrBase {};

class ProcedureLoad : public FrameWork::State<ProcedureMgr> {
    void OnEnter() override;
    engine::Routine GameInit();
    static engine::Routine JudgeIP();
};

class ProcedureLobby : public FrameWork::State<ProcedureMgr> {};

} // namespace Billiard
