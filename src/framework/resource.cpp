#include "framework/resource.hpp"

#include "engine/package/content_package.hpp"
#include "engine/scene/world.hpp"

namespace FrameWork {

using namespace engine;

namespace {

Routine report_scene_load(std::function<void(float)> progress, Action done) {
    while (world().scene_pending()) {
        if (progress)
            progress(0);
        co_await next_frame();
    }
    if (progress)
        progress(1);
    if (done)
        done();
}

} // namespace

Resource::Resource() : package(packages().find("DefaultPackage")) {}

template <>
Task<TextAsset> Resource::LoadAsset<TextAsset>(std::string path) {
    PackageResult asset{"the content package has not been opened"};
    if (package)
        asset = co_await package->load(path);
    if (asset.succeeded())
        co_return std::move(asset.text);
    log::missing("the asset '{}' cannot be loaded: {}", path, asset.error);
    co_return std::nullopt;
}

template <>
Task<TemplateAsset> Resource::LoadAsset<TemplateAsset>(std::string path) {
    if (!path.ends_with(".prefab"))
        co_return nullptr;
    const TextAsset text = co_await LoadAsset<TextAsset>(path);
    co_return text ? Template::parse(*text, path) : nullptr;
}

void Resource::LoadScene(std::string name, std::function<void(float)> loadingProgress, Action loadDone) {
    if (name != world().scene_name())
        world().load_scene(std::move(name));
    GameRoot::Component<MonoComponent>().StartMonoCoroutine(
        report_scene_load(std::move(loadingProgress), std::move(loadDone)));
}

} // namespace FrameWork
