/*
 * Runs state machines whose states are picked by their C++ type. A machine lists itself with
 * FsmComponent as it is constructed, so that component must exist first; InitFsm then hands it its
 * states and StartFsm enters one. Until then updates do nothing and CurrentState throws.
 */
#include "framework/fsm.hpp"

#include "engine/core/type_name.hpp"

namespace FrameWork {

using engine::type_name;
namespace log = engine::log;

REGISTER_BEHAVIOUR(FsmComponent);

std::string StateBase::StateName() const {
    return type_name(typeid(*this));
}

void StateBase::Init(FsmManager& fsmManager) {
    machine_ = &fsmManager;
    OnEnter();
}

void StateBase::OnEnter() {
    log::info("{}Enter", StateName());
}

void StateBase::OnExit() {
    log::info("{}Exit", StateName());
}

FsmManager::FsmManager() {
    GameRoot::Component<FsmComponent>().SetFsmManager(*this);
}

std::string FsmManager::Name() const {
    return type_name(typeid(*this));
}

void FsmManager::InitFsm(std::vector<std::unique_ptr<StateBase>> states) {
    std::ranges::move(states, std::back_inserter(m_States));
}

StateBase& FsmManager::state_of(const std::type_info& type) const {
    // The match is on the exact type: a state derived from the one asked for is not found.
    for (const auto& state : m_States)
        if (const StateBase& candidate = *state; typeid(candidate) == type)
            return *state;
    throw std::logic_error(fmt::format("状态机：{}没有状态:{}", Name(), type_name(type)));
}

void FsmManager::StartFsm(const std::type_info& type) {
    if (type == typeid(StateBase))
        throw std::logic_error(fmt::format("type:{}不是状态类型", type_name(type)));
    if (m_CurrentState)
        throw std::logic_error(fmt::format("状态机{}已启动", Name()));
    // Set before Init, so that OnEnter can already ask for the current state.
    m_CurrentState = &state_of(type);
    m_CurrentState->Init(*this);
}

void FsmManager::change_to(const std::type_info& type) {
    StateBase& left = CurrentState();
    // Looked up before the old state exits, so an unknown type throws with the machine still where
    // it was.
    StateBase& entered = state_of(type);
    left.Exit();
    m_CurrentState = &entered;
    entered.Init(*this);
}

StateBase& FsmManager::CurrentState() const {
    if (!m_CurrentState)
        throw std::logic_error(fmt::format("状态机{}未启动", Name()));
    return *m_CurrentState;
}

void FsmManager::UpDate() {
    if (m_CurrentState)
        m_CurrentState->OnUpdate();
}

void FsmManager::FixedUpdate() {
    if (m_CurrentState)
        m_CurrentState->OnFixedUpdate();
}

void FsmComponent::SetFsmManager(FsmManager& fsmManager) {
    if (std::ranges::count(m_FsmManagerList, &fsmManager, &engine::Ref<FsmManager>::get) > 0)
        log::warning("状态机管理器{}已经被添加", fsmManager.Name());
    m_FsmManagerList.emplace_back(fsmManager);
}

void FsmComponent::tick(void (FsmManager::*step)()) const {
    // Goes by index because a step may construct another machine, which grows this list and would
    // invalidate iterators; the newcomer is stepped in the same pass.
    for (std::size_t i = 0; i < m_FsmManagerList.size(); ++i)
        if (FsmManager* machine = m_FsmManagerList[i])
            (machine->*step)();
}

} // namespace FrameWork
