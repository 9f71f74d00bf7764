#include "engine/render/offscreen.hpp"

#include <GLES2/gl2.h>

namespace engine {

void Offscreen::present() {
    renderer().present(size_);
    glFinish();
}

} // namespace engine
