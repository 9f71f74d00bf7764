#pragma once

#include "engine/render/draw_list.hpp"
#include "engine/scene/view.hpp"

namespace engine {

/// Takes one object's drawing, in that object's own units.
class Painter {
public:
    Painter(DrawList& list, const View& view, const Affine& to_screen, const Rect& clip, float opacity)
        : list_(list), view_(view), to_screen_(to_screen), clip_(clip), opacity_(opacity) {}

    const View& view() const { return view_; }
    const Affine& to_screen() const { return to_screen_; }

    void mesh(DrawMesh mesh);
    /// For a shape that is already in screen units.
    void on_screen(decltype(DrawCommand::shape) shape);

private:
    DrawList& list_;
    const View& view_;
    Affine to_screen_;
    Rect clip_;
    float opacity_;
};

/// Adds the two triangles of a quadrilateral whose corners are given in turn.
void add_quad(std::vector<Vertex>& triangles, const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
void add_quad(std::vector<Vertex>& triangles, const Rect& place, const Rect& uv, Colour colour);

/// Mixed into a behaviour that rewrites the mesh of the image on its object before it is drawn.
class MeshEffect {
public:
    virtual void modify(std::vector<Vertex>& triangles) const = 0;

protected:
    ~MeshEffect() = default;
};

/// A behaviour that is seen while it is enabled. A custom mesh graphic derives from it and overrides `draw`.
class Graphic : public Behaviour {
public:
    Colour colour;

    void configure(const Attributes& attributes) override;
    virtual void draw(Painter& painter) const = 0;
};

/// Adds the graphics from `top` down to a frame.
void paint(SceneObject& top, DrawList& list);

} // namespace engine
