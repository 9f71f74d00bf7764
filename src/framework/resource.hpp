#pragma once

#include "engine/templates/template.hpp"
#include "framework/game_root.hpp"
#include "framework/singletons.hpp"

namespace engine {
class ContentPackage;
}

namespace FrameWork {

/// An asset's text, or none when it could not be loaded.
using TextAsset = std::optional<std::string>;
using TemplateAsset = std::shared_ptr<const engine::Template>;

/// Loads assets and scenes from the content package. A failure is logged, and gives none.
class Resource : public Singleton<Resource> {
public:
    Resource();

    /// `T` is `TextAsset` or `TemplateAsset`.
    template <class T = TemplateAsset>
    engine::Task<T> LoadAsset(std::string path);
    /// The callback runs in a later frame.
    template <class T>
    void LoadAsset(std::string path, std::function<void(T)> callback) {
        GameRoot::Component<MonoComponent>().StartMonoCoroutine(hand_over(std::move(path), std::move(callback)));
    }
    void LoadScene(std::string name, std::function<void(float)> loadingProgress = {}, engine::Action loadDone = {});

private:
    template <class T>
    engine::Routine hand_over(std::string path, std::function<void(T)> callback) {
        co_await engine::next_frame();
        T asset = co_await LoadAsset<T>(path);
        callback(std::move(asset));
    }

    engine::ContentPackage* package;
};

template <>
engine::Task<TextAsset> Resource::LoadAsset<TextAsset>(std::string path);
template <>
engine::Task<TemplateAsset> Resource::LoadAsset<TemplateAsset>(std::string path);

} // namespace FrameWork
