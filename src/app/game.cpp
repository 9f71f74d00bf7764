#include "app/game.hpp"

#include "engine/core/random.hpp"
#include "engine/package/resources.hpp"
#include "engine/scene/world.hpp"
#include "engine/templates/template.hpp"

namespace app {

Game::Game(const Options& options) {
    engine::log::set_threshold(options.log_level);
    services_.add<engine::Random>(options.seed ? *options.seed : std::random_device{}());
    services_.add<engine::Resources>();
    engine::set_trait("developer", options.developer);
    const float height = engine::canvas_width * static_cast<float>(options.height) / static_cast<float>(options.width);
    services_.add<engine::World>(engine::Vec2(engine::canvas_width, height));
}

Game::~Game() {
    engine::world().set_paused(true);
}

void Game::frame() {
    engine::world().step();
}

} // namespace app
