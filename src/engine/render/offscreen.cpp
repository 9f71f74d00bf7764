#include "engine/render/offscreen.hpp"

#include <GLES2/gl2.h>

namespace engine {

void Offscreen::finish() const {
    glFinish();
}

} // namespace engine
