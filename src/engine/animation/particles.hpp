#pragma once

#include "engine/scene/graphic.hpp"

namespace engine {

/// Emits short-lived sprites whenever its object is shown. `colour` is the colour that they are born with.
class Particles : public Graphic {
public:
    Particles();
    ~Particles() override;

    /// From the start, with none alive.
    void play();
    /// Emits no more; those alive live on.
    void stop();
    /// Still to emit, or some are alive.
    bool playing() const;

    void configure(const Attributes& attributes) override;
    void draw(Painter& painter) const override;

private:
    struct Swarm;
    void on_enable() override { play(); }
    void on_animate() override;

    std::unique_ptr<Swarm> swarm_;
};

} // namespace engine
