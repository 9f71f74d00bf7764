/*
 * Simulates and draws short-lived sprites in the emitter's own units. Recipe holds the settings
 * and Swarm the state that changes, which play() starts afresh while keeping the recipe. Each
 * frame on_animate() fits living particles to an emitter that has moved, ages them and then emits
 * new ones; draw() builds its meshes from those alive. configure() has to come first, as it makes
 * the swarm that the other methods use.
 */
#include "engine/animation/particles.hpp"

#include "engine/animation/ease.hpp"
#include "engine/core/random.hpp"
#include "engine/package/resources.hpp"
#include "engine/scene/world.hpp"
#include "engine/templates/attributes.hpp"

namespace engine {

REGISTER_TAG(Particles, "particles");

namespace {

constexpr std::size_t most_particles = 600;
constexpr float warm_step = 1.f / 20;

/// Apart from the game's dice, so that no effect can change a match.
struct DecorativeRandom : Random {};

float draw_from(Vec2 range) {
    return service<DecorativeRandom>().real(range.x, range.y);
}

template <class T>
const T& draw_from(const std::vector<T>& choices) {
    // Needs at least one choice. Recipe sees to that for sprites and palette.
    return choices[static_cast<std::size_t>(service<DecorativeRandom>().integer(0, static_cast<int>(choices.size())))];
}

/// The value at a fraction of a life, of values that are spread evenly over it.
template <class T>
T along(const std::vector<T>& values, float fraction) {
    // With the values 1, 1, 0 and a fraction of 0.75, place is 1.5, so the result lies halfway
    // between the second and third value: 0.5. A single value holds for the whole life.
    const float place = fraction * static_cast<float>(values.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    return mix(values[index], values[std::min(index + 1, values.size() - 1)], place - static_cast<float>(index));
}

template <class T>
std::vector<T> or_else(std::vector<T> given, std::vector<T> otherwise) {
    return given.empty() ? otherwise : given;
}

/// An emitter's settings; docs/templates.md explains them.
struct Recipe {
    explicit Recipe(const Attributes& a)
        : blend(a.choice<Blend>("blend", {"normal", "add"})), rate(a.number("rate")),
          per_distance(a.number("per-distance")), delay(a.number("delay")), duration(a.number("duration", 1)),
          drag(a.number("drag")), burst(a.integer("burst")), area(a.pair("area")), radius(a.pair("radius")),
          life(a.pair("life", Vec2(1))), speed(a.pair("speed")), heading(a.pair("heading", {0, 360})),
          spin(a.pair("spin")), tilt(a.pair("tilt")), diameter(a.pair("diameter", Vec2(32))),
          gravity(a.pair("gravity")), growth(or_else(a.numbers("growth"), {1})),
          fade(or_else(a.numbers("fade"), {1, 1, 0})), tints(or_else(a.colours("tints"), {Colour{}})),
          palette(or_else(a.colours("palette"), {Colour{}})), loop(a.flag("loop", true)), warm(a.flag("warm")),
          aligned(a.flag("aligned")), trail(a.flag("trail")) {
        for (const std::string& path : a.words("sprite"))
            sprites.push_back(resources().sprite(path));
        // With a duration of 0, next_burst would never move on and a looping emitter would burst
        // in every frame.
        if (sprites.empty() || duration <= 0)
            a.fail("sprite", "and a duration above 0 are needed for particles");
    }

    Blend blend;
    float rate, per_distance, delay, duration, drag;
    int burst;
    Vec2 area, radius, life, speed, heading, spin, tilt, diameter, gravity;
    std::vector<float> growth, fade;
    std::vector<Colour> tints, palette;
    bool loop, warm, aligned, trail;
    std::vector<const Sprite*> sprites;
};

struct Particle {
    const Sprite* sprite;
    Colour colour;
    Vec2 position, velocity;
    float angle, spin, diameter, life;
    float age = 0;
};

} // namespace

struct Particles::Swarm {
    Recipe recipe;
    std::vector<Particle> alive;
    std::optional<Affine> last_place;
    // Seconds since the delay ran out; negative while it still runs.
    float clock = 0;
    float next_burst = 0;
    // Particles due but not yet born. What is left below 1 carries over to the next frame.
    float owed = 0;
    bool emitting = false;

    void bear(Vec2 origin, Colour start_colour) {
        // One direction serves both the radius and the speed, so a particle starts out from the
        // centre and flies on the same way.
        const Vec2 direction = heading(draw_from(recipe.heading));
        // Half a unit to either side makes `area` the full width and height.
        const Vec2 spread{draw_from(Vec2(-0.5f, 0.5f)), draw_from(Vec2(-0.5f, 0.5f))};
        if (alive.size() < most_particles)
            alive.push_back({draw_from(recipe.sprites), start_colour * draw_from(recipe.palette),
                             origin + spread * recipe.area + direction * draw_from(recipe.radius),
                             direction * draw_from(recipe.speed), draw_from(recipe.tilt), draw_from(recipe.spin),
                             draw_from(recipe.diameter), draw_from(recipe.life)});
    }

    /// `came_from` is where the emitter was a moment ago, in its present units.
    void emit(float passed, Vec2 came_from, Colour start_colour) {
        clock += passed;
        if (!emitting || clock < 0)
            return;
        // next_burst is 0 until the first burst, so an emitter that does not loop bursts once. A
        // looping one with a duration of 2 bursts at 0, 2, 4 and so on.
        if (clock >= next_burst && (recipe.loop || next_burst == 0)) {
            owed += static_cast<float>(recipe.burst);
            next_burst += recipe.duration;
        }
        // The emitter itself sits at 0, so the length of came_from is the distance it moved. A
        // rate of 10 at 60 frames a second adds about 0.17 a frame, one particle in roughly six
        // frames.
        owed += recipe.rate * passed + recipe.per_distance * glm::length(came_from);
        // Keeps a long frame or a far jump from running the loop for more particles than may live
        // at once.
        owed = std::min(owed, static_cast<float>(most_particles));
        for (; owed >= 1; owed -= 1)
            bear(recipe.trail ? came_from * draw_from(Vec2(0, 1)) : Vec2(0), start_colour);
        // Tested after emitting, so that a duration shorter than one frame still gives its burst.
        emitting = recipe.loop || clock < recipe.duration;
    }

    void age(float passed) {
        // Exponential decay makes the slowdown independent of frame length: a drag of 2 over 0.5
        // seconds leaves about 37%, in one step or in many.
        const float kept_speed = std::exp(-recipe.drag * passed);
        for (Particle& particle : alive) {
            particle.velocity = (particle.velocity + recipe.gravity * passed) * kept_speed;
            particle.position += particle.velocity * passed;
            particle.angle += particle.spin * passed;
            particle.age += passed;
        }
        std::erase_if(alive, [](const Particle& particle) { return particle.age >= particle.life; });
    }

    /// Leaves trailing particles where they were on the screen, and gives the emitter's former place.
    Vec2 follow(const Affine& place) {
        const Affine former = std::exchange(last_place, place).value_or(place);
        // A place with determinant 0, such as one scaled to nothing, has no inverse. On the first
        // call after play(), former equals place, so a new start leaves no trail from where the
        // emitter last was.
        if (former == place || place.determinant() == 0)
            return Vec2(0);
        // Former units go to the screen and back into present ones. After an unscaled move of 10
        // to the right, a particle at 0 stands at -10, and so does the former origin.
        const Affine undo = place.inverse();
        if (recipe.trail)
            for (Particle& particle : alive)
                particle.position = undo(former(particle.position));
        return undo(former.origin);
    }

    void add_to(std::vector<Vertex>& triangles, const Particle& particle) const {
        const float fraction = particle.age / particle.life;
        // Turns the sprite along its flight, on top of its own tilt and spin. At rest atan2 gives
        // 0.
        const float course = recipe.aligned ? glm::degrees(std::atan2(particle.velocity.y, particle.velocity.x)) : 0;
        const Vec2 across = heading(particle.angle + course) * particle.diameter * along(recipe.growth, fraction);
        // At right angles to `across` and scaled by the sprite's proportions: a 64 by 32 sprite
        // with a diameter of 32 is drawn 32 wide and 16 high.
        const Vec2 up = Vec2(-across.y, across.x) * particle.sprite->size.y / particle.sprite->size.x;
        Colour colour = particle.colour * along(recipe.tints, fraction);
        colour.a *= along(recipe.fade, fraction);
        const auto corner = [&](Vec2 which) {
            // Position and texture coordinate come from the same point, so a quad over part of the
            // picture shows that part in its proper place.
            const Vec2 uv = particle.sprite->covered.point(which);
            return Vertex{particle.position + across * (uv.x - 0.5f) + up * (uv.y - 0.5f), uv, colour};
        };
        add_quad(triangles, corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1}));
    }
};

Particles::Particles() = default;
Particles::~Particles() = default;

void Particles::configure(const Attributes& attributes) {
    Graphic::configure(attributes);
    swarm_ = std::make_unique<Swarm>(Swarm{Recipe(attributes)});
}

void Particles::play() {
    *swarm_ = {.recipe = swarm_->recipe, .clock = -swarm_->recipe.delay, .emitting = true};
    // Simulates as long as the longest life, so that the effect appears as if it had been running
    // already. A life of 1 takes about 20 steps, and they use up any delay too.
    for (float warmed = 0; swarm_->recipe.warm && warmed < swarm_->recipe.life.y; warmed += warm_step) {
        swarm_->age(warm_step);
        swarm_->emit(warm_step, Vec2(0), colour);
    }
}

void Particles::stop() {
    // on_animate() still ages the living, while emit() returns early.
    swarm_->emitting = false;
}

bool Particles::playing() const {
    return running() && (swarm_->emitting || !swarm_->alive.empty());
}

void Particles::on_animate() {
    // Without either setting the place need not be followed, and particles simply move along with
    // the emitter.
    const bool minds_motion = swarm_->recipe.trail || swarm_->recipe.per_distance > 0;
    const Vec2 came_from = minds_motion ? swarm_->follow(object().to_screen()) : Vec2(0);
    swarm_->age(world().delta());
    swarm_->emit(world().delta(), came_from, colour);
}

void Particles::draw(Painter& painter) const {
    const auto& sprites = swarm_->recipe.sprites;
    for (auto sprite = sprites.begin(); sprite != sprites.end(); ++sprite) {
        // A sprite listed twice is drawn from twice as often but gets one mesh. Skipping null
        // sprites also keeps their particles out of add_to(), which reads the sprite's size.
        if (!*sprite || std::find(sprites.begin(), sprite, *sprite) != sprite)
            continue;
        DrawMesh mesh{.sprite = *sprite, .blend = swarm_->recipe.blend};
        for (const Particle& particle : swarm_->alive)
            if (particle.sprite == *sprite)
                swarm_->add_to(mesh.triangles, particle);
        painter.mesh(std::move(mesh));
    }
}

} // namespace engine
