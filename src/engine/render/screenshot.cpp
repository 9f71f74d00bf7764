/*
 * Draws the list with the renderer of the `Offscreen` service, then reads its picture back and
 * saves it as PNG.
 */
#include "engine/render/screenshot.hpp"

#include "engine/core/services.hpp"
#include "engine/render/offscreen.hpp"

namespace engine {

void save_screenshot(const DrawList& list, int width, int height, const std::filesystem::path& png) {
    Renderer& renderer = service<Offscreen>().renderer();
    renderer.draw(list, {width, height});
    renderer.picture().save_png(png);
}

} // namespace engine
