#pragma once

#include "engine/core/services.hpp"
#include "engine/scene/behaviour.hpp"

/// The bases of what there is one of. An instance that lives in a scene reads as none once it is destroyed.
namespace FrameWork {

/// A plain object, made on first use and kept for the run.
template <class T>
struct Singleton {
    static T& Ins() { return engine::service<T>(); }
};

/// A behaviour of which the first living one counts.
template <class T>
class MonoSingleton : public engine::Behaviour {
public:
    static engine::Ref<T> Ins() { return m_Ins; }

protected:
    virtual void RegisterInstance() {
        if (!m_Ins)
            m_Ins = static_cast<T*>(this);
    }

private:
    void on_create() final { RegisterInstance(); }

    static inline engine::Ref<T> m_Ins;
};

} // namespace FrameWork

namespace game {

template <class T>
class MonoSingleton : public FrameWork::MonoSingleton<T> {
public:
    static engine::Ref<T> Instance() { return FrameWork::MonoSingleton<T>::Ins(); }
};

/// A behaviour of which the last one created counts. Its own set-up overrides `RegisterInstance` and calls this one.
template <class T>
class Singleton_ : public engine::Behaviour {
public:
    static engine::Ref<T> Ins() { return _instance; }
    static void OnDestory() { _instance = nullptr; }

protected:
    virtual void RegisterInstance() { _instance = static_cast<T*>(this); }

private:
    void on_create() final { RegisterInstance(); }

    static inline engine::Ref<T> _instance;
};

} // namespace game
