#pragma once

#include "framework/fsm.hpp"

#include <map>

namespace FrameWork {

/// The machine of the app's coarse phases.
class ProcedureMgrBase : public FsmManager {};

/// The classes derived from `Base` that settings may name, by full name.
template <class Base>
struct NamedTypes {
    using Make = std::unique_ptr<Base> (*)();

    template <class T>
    static bool add(std::string full_name) {
        return all()
            .emplace(std::move(full_name), []() -> std::unique_ptr<Base> { return std::make_unique<T>(); })
            .second;
    }
    static std::map<std::string, Make>& all() {
        static std::map<std::string, Make> types;
        return types;
    }
};

/// Builds the procedures that its template names, and starts the first.
class ProcedureComponent : public ComponentBase {
public:
    StateBase& CurrentProcedure() const;
    void configure(const engine::Attributes& attributes) override;

private:
    void on_start() override { Init(); }
    void Init();

    std::unique_ptr<ProcedureMgrBase> m_ProcedureMgr;
    std::vector<std::string> m_AvailableProcedureTypeNames;
    std::string m_EntranceProcedureTypeName;
    std::string m_procedureMgrTypeName;
};

} // namespace FrameWork
