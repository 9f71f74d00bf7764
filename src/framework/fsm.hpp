#pragma once

#include "framework/game_root.hpp"

/// Finite-state machines whose states are found by their exact type.
namespace FrameWork {

class FsmManager;

class StateBase {
public:
    virtual ~StateBase() = default;

    std::string StateName() const;
    /// Binds the state to a machine and enters it.
    void Init(FsmManager& fsmManager);
    void Exit() { OnExit(); }
    template <class T>
    void ChangeState();

    virtual void OnEnter();
    virtual void OnUpdate() {}
    virtual void OnFixedUpdate() {}
    virtual void OnExit();

protected:
    FsmManager* machine_ = nullptr;
};

/// A state that wants its machine under the machine's own type.
template <class T>
class State : public StateBase {
protected:
    T* m_FsmManager() const { return dynamic_cast<T*>(machine_); }
};

class FsmManager : public engine::Tracked {
public:
    /// Registers with the root's `FsmComponent`.
    FsmManager();

    std::string Name() const;
    void InitFsm(std::vector<std::unique_ptr<StateBase>> states);
    void StartFsm(const std::type_info& type);
    template <class T>
    void ChangeState() {
        change_to(typeid(T));
    }
    StateBase& CurrentState() const;

    virtual void UpDate();
    virtual void FixedUpdate();

private:
    StateBase& state_of(const std::type_info& type) const;
    void change_to(const std::type_info& type);

    StateBase* m_CurrentState = nullptr;
    std::vector<std::unique_ptr<StateBase>> m_States;
};

template <class T>
void StateBase::ChangeState() {
    machine_->ChangeState<T>();
}

/// Ticks every machine, each frame and each physics step.
class FsmComponent : public ComponentBase {
public:
    void SetFsmManager(FsmManager& fsmManager);

private:
    void on_frame() override { tick(&FsmManager::UpDate); }
    void on_physics_step() override { tick(&FsmManager::FixedUpdate); }
    void tick(void (FsmManager::*step)()) const;

    std::vector<engine::Ref<FsmManager>> m_FsmManagerList;
};

} // namespace FrameWork
