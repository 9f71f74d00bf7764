#include "framework/procedure.hpp"

#include "engine/templates/attributes.hpp"

namespace FrameWork {

REGISTER_BEHAVIOUR(ProcedureComponent);

namespace {

template <class Base>
std::unique_ptr<Base> create(const std::string& name, std::string_view when_unknown) {
    const auto& types = NamedTypes<Base>::all();
    if (!types.contains(name))
        throw std::logic_error(std::string(when_unknown) + name);
    return types.at(name)();
}

} // namespace

void ProcedureComponent::configure(const engine::Attributes& attributes) {
    m_procedureMgrTypeName = attributes.text("machine");
    m_AvailableProcedureTypeNames = attributes.words("procedures");
    m_EntranceProcedureTypeName = attributes.text("entrance");
}

void ProcedureComponent::Init() {
    m_ProcedureMgr = create<ProcedureMgrBase>(m_procedureMgrTypeName, "Can not find procedureMgr type ");
    std::vector<std::unique_ptr<StateBase>> procedures;
    const StateBase* m_EntranceProcedure = nullptr;
    for (const std::string& name : m_AvailableProcedureTypeNames) {
        procedures.push_back(create<StateBase>(name, "Can not find procedure type "));
        if (name == m_EntranceProcedureTypeName)
            m_EntranceProcedure = procedures.back().get();
    }
    if (!m_EntranceProcedure)
        throw std::logic_error("Can not find procedure type " + m_EntranceProcedureTypeName);
    m_ProcedureMgr->InitFsm(std::move(procedures));
    m_ProcedureMgr->StartFsm(typeid(*m_EntranceProcedure));
}

StateBase& ProcedureComponent::CurrentProcedure() const {
    if (!m_ProcedureMgr)
        throw std::logic_error("the procedures have not started");
    return m_ProcedureMgr->CurrentState();
}

} // namespace FrameWork
