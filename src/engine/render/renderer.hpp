#pragma once

#include "engine/render/kept_layers.hpp"
#include "engine/render/shape_painter.hpp"

#include <deque>

namespace engine {

/// Keeps a picture up to date with the frames' draw lists. Without a graphics card the cost follows the pixels that
/// are covered, so it redraws only what changed, and nothing that is hidden. It needs a current OpenGL context.
class Renderer {
public:
    /// The canvas is stretched over `size`. Gives what was redrawn: nothing, when the picture is as it was.
    Region draw(DrawList list, Pixels size);

    /// Draws straight into a window of the canvas' shape, for a first picture that should not wait for a copy. It keeps
    /// no picture, so the next draw starts afresh and is presented whole.
    void draw_into_window(DrawList list, Pixels window);
    /// Has the rasteriser compile now what that first picture needs, by drawing nothing with it: the game can get
    /// ready meanwhile.
    void compile_for_window(Pixels window);

    /// Copies the picture into the middle of a black window. `buffer_age` tells how many presents ago the window's
    /// buffer was last given a picture, 0 when that is unknown: a window that keeps its pixels gets only what changed.
    /// Gives what the window is to show, all that was copied in a few rectangles, in its pixels from its bottom left.
    Region present(Pixels window, int buffer_age = 0);
    Bitmap picture() const { return target_->texture.read(); }
    /// Of any shape; a larger one the driver cannot draw.
    Pixels largest_picture() { return batch_.largest_picture(); }
    std::size_t texture_bytes() const { return textures_.bytes(); }

private:
    void begin_first_picture(Pixels window);
    void make_kept_pictures(const Rect& screen);
    void mend_kept_pictures(const KeptLayers::Update& update);
    void release_unkept_pictures();
    /// Draws the commands of one layer over areas that do not overlap, on what `lay` gives them.
    void redraw(const std::vector<Rect>& areas, Layer layer);
    /// Lays what an area is drawn on, and gives the first command of the layer to draw on it.
    std::size_t lay(const Rect& area, Layer layer);
    /// Brings what is kept over all that moves to an area.
    void lay_over(const Rect& within);
    /// Draws the commands of a layer from `first` that touch an area.
    void draw_layer(const Rect& area, Layer layer, std::size_t first);

    Batch batch_;
    SpriteTextures textures_;
    ShapePainter painter_{batch_, textures_};
    std::optional<Target> target_;
    std::optional<Target> under_; ///< the commands under all that moves, on the background
    std::optional<Target> over_;  ///< those over it, on nothing
    Region over_region_;          ///< where `over_` is not empty
    KeptLayers kept_;
    PlacedList shown_;
    Region unpresented_;           ///< what changed since the last present
    std::deque<Region> presented_; ///< what each recent present brought, the latest first
    Rect presented_place_;         ///< where the picture lay in the window last time
    Pixels presented_window_{0};
    Vec2 scale_{1}; ///< pixels to a canvas unit
};

} // namespace engine
