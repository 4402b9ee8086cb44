/*
 * Simulates and draws an emitter's particles on the processor. Each update first moves and ages
 * those in flight, then lets the current round of emission add new ones, and draw() turns what is
 * left into quads. Emitting and paused are separate flags: an emitter that has stopped still has
 * work while particles fly, and a paused one keeps its round and its particles as they were. Play,
 * stop, pause and clear go through family(), so that one call can steer the emitters below it too.
 */
#include "platform/render/Particles.h"

#include "platform/engine/Time.h"
#include "platform/math/Scalar.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Texture.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr int dotSide = 32;

Image paintSoftDot()
{
    constexpr float radius = dotSide / 2.0f;
    Image image(dotSide, dotSide);
    for (int y = 0; y < dotSide; ++y) {
        for (int x = 0; x < dotSide; ++x) {
            // Distances are taken from pixel centres, hence the half. The corners lie beyond the
            // radius and are clamped to 0, which leaves them clear.
            const float nearness = clamp01(1 - std::hypot(x + 0.5f - radius, y + 0.5f - radius) / radius);
            // A smooth step flattens the falloff at the middle and the rim: a nearness of 0.5
            // gives 255 * 0.25 * 2, stored as 127.
            image.at(x, y) = {255, 255, 255, static_cast<uint8_t>(255 * nearness * nearness * (3 - 2 * nearness))};
        }
    }
    return image;
}

/// Straight up, turned anticlockwise.
Vec2 heading(float degrees)
{
    // 0 degrees gives (0, 1) and 90 gives (-1, 0), to the left.
    return {-std::sin(degrees * radiansPerDegree), std::cos(degrees * radiansPerDegree)};
}

} // namespace

REGISTER_COMPONENT(Particles, Renderer);

void Particles::describe(Description<Particles>& type)
{
    type.field("playOnAwake", &Particles::playOnAwake)
        .field("loop", &Particles::loop)
        .field("duration", &Particles::duration)
        .field("startDelay", &Particles::startDelay)
        .field("emissionEnabled", &Particles::emissionEnabled)
        .field("emissionRate", &Particles::emissionRate)
        .field("burst", &Particles::burst)
        .field("maxParticles", &Particles::maxParticles)
        .field("startLifetime", &Particles::startLifetime)
        .field("startSpeed", &Particles::startSpeed)
        .field("startSize", &Particles::startSize)
        .field("startColor", &Particles::startColor)
        .field("variation", &Particles::variation)
        .field("area", &Particles::area)
        .field("direction", &Particles::direction)
        .field("spread", &Particles::spread)
        .field("gravity", &Particles::gravity)
        .field("spin", &Particles::spin)
        .field("endScale", &Particles::endScale)
        .field("fadeOut", &Particles::fadeOut)
        .field("leavesTrail", &Particles::leavesTrail);
}

Shared<Material> Particles::defaultMaterial() const
{
    static const Shared<Texture> dot = Texture::painted({dotSide, dotSide}, paintSoftDot);
    return Material::create("additive", dot);
}

void Particles::onEnable()
{
    if (playOnAwake)
        play(false);
}

void Particles::onDisable()
{
    // Being disabled alone only hides the particles, as with any renderer.
    if (!sceneObject()->isActive()) {
        stop(false);
        clear(false);
    }
}

List<Ref<Particles>> Particles::family(bool withChildren) const
{
    // The emitter itself is added when the search has not returned it, so without children the
    // family is just this one.
    List<Ref<Particles>> members = withChildren ? componentsInChildren<Particles>() : List<Ref<Particles>>();
    if (!members.contains(this))
        members.push_back(const_cast<Particles*>(this));
    return members;
}

void Particles::play(bool withChildren)
{
    for (const Ref<Particles>& member : family(withChildren)) {
        // The pause flag is cleared in any case, but only an emitter that was neither paused nor
        // emitting begins anew. One paused after its emission ended just lets its particles fly
        // on.
        if (!std::exchange(member->m_isPaused, false) && !member->m_isEmitting)
            member->begin();
    }
}

void Particles::stop(bool withChildren)
{
    for (const Ref<Particles>& member : family(withChildren)) {
        member->m_isEmitting = false;
        member->m_isPaused = false;
    }
}

void Particles::pause(bool withChildren)
{
    // An idle emitter is not marked as paused, or the next play() would merely clear the mark
    // instead of beginning.
    for (const Ref<Particles>& member : family(withChildren))
        member->m_isPaused = member->hasWork();
}

void Particles::clear(bool withChildren)
{
    for (const Ref<Particles>& member : family(withChildren))
        member->m_particles.clear();
}

bool Particles::isAlive(bool withChildren) const
{
    return std::ranges::any_of(family(withChildren), [](const Ref<Particles>& member) { return member->hasWork(); });
}

void Particles::begin()
{
    m_isEmitting = true;
    m_isBurstDue = true;
    // The delay is counted as negative time, so the first round opens when the clock reaches 0.
    m_roundTime = -startDelay;
    m_owed = 0;
}

void Particles::emit(int count)
{
    // One born without a life would still be drawn for the frame of its birth, as a speck that stays at the emitter.
    if (startLifetime <= 0)
        return;
    // Varied values only fall short: a variation of 0.4 scales them by 0.6 to 1.
    const auto varied = [this](float value) { return value * randomBetween(1 - variation, 1); };
    for (int i = 0; i < count && particleCount() < maxParticles; ++i) {
        m_particles.push_back({
            .birthplace = transform()->position(),
            .position = area * Vec2{randomBetween(-0.5f, 0.5f), randomBetween(-0.5f, 0.5f)},
            .velocity = heading(direction + spread * randomBetween(-0.5f, 0.5f)) * varied(startSpeed),
            .color = startColor,
            .size = varied(startSize),
            .turnRate = randomBetween(-spin, spin),
            .lifetime = varied(startLifetime),
        });
    }
}

void Particles::update()
{
    if (m_isPaused)
        return;
    // Old particles move before new ones are born, so a newborn is first drawn at age 0, where it
    // appeared.
    advanceParticles(Time::delta());
    if (m_isEmitting)
        advanceEmission(Time::delta());
}

void Particles::advanceParticles(float seconds)
{
    for (Particle& particle : m_particles) {
        particle.age += seconds;
        particle.velocity.y -= gravity * seconds;
        particle.position += particle.velocity * seconds;
    }
    // Removal follows ageing, so draw() after an update meets only particles younger than their
    // lifetime.
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void Particles::advanceEmission(float seconds)
{
    m_roundTime += seconds;
    if (m_roundTime < 0)
        return;

    // The burst is used up here even while emission is disabled, so enabling it later in the round
    // does not bring it back.
    const int burstCount = std::exchange(m_isBurstDue, false) ? burst : 0;
    if (emissionEnabled) {
        // Fractions of a particle carry over between frames: 10 a second at 60 frames a second
        // owes about 0.17 a frame, so one leaves roughly every sixth frame. The cap keeps a long
        // frame from building up a debt beyond maxParticles.
        m_owed = std::min<float>(m_owed + emissionRate * seconds, maxParticles);
        const int steadyCount = static_cast<int>(m_owed);
        m_owed -= steadyCount;
        emit(burstCount + steadyCount);
    }
    if (m_roundTime >= duration) {
        // Time past the end counts towards the next round. A round is taken to last at least one
        // frame, which also covers a duration of 0. The burst made due below leaves with the next
        // update.
        m_roundTime = wrap(m_roundTime, std::max(duration, seconds));
        m_isEmitting = loop;
        m_isBurstDue = loop;
    }
}

// Particles have a generator of their own, so that decoration never shifts the game's sequence of chance.
float Particles::randomBetween(float low, float high)
{
    // A state of 0 means not yet seeded. The path gives emitters different sequences, and the
    // frame count varies them from one start to another.
    if (m_randomState == 0)
        m_randomState = static_cast<uint32_t>(std::hash<std::string>()(sceneObject()->path())) + Time::frameCount();
    m_randomState = m_randomState * 1664525 + 1013904223;
    // The upper 24 bits fit a float exactly and give a fraction from 0 to just below 1. The low
    // bits of such a generator repeat far sooner.
    return mix(low, high, static_cast<float>(m_randomState >> 8) / (1 << 24));
}

Vec3 Particles::localPositionOf(const Particle& particle) const
{
    // Taking the birthplace back into local space cancels the object's movement since: born at x 5
    // under an unturned, unscaled object now at 8, a particle has its origin at -3 and stays at 5
    // in the world.
    const Vec3 origin = leavesTrail ? transform()->toLocal(particle.birthplace) : Vec3{};
    return origin + Vec3::from(particle.position);
}

Bounds Particles::bounds() const
{
    Bounds box;
    for (const Particle& particle : m_particles)
        box.include(Bounds{localPositionOf(particle), {particle.size, particle.size, 0}});
    return transformBounds(transform()->localToWorld(), box);
}

void Particles::draw(DrawList& list)
{
    if (m_particles.empty())
        return;

    List<Vertex> vertices;
    vertices.reserve(m_particles.size() * 4);
    for (const Particle& particle : m_particles) {
        const float lived = unmix(0, particle.lifetime, particle.age);
        // With a fadeOut of 0.5, a particle three quarters through its life is halfway through the
        // fade and has half its opacity.
        const Color color = particle.color.withAlpha(particle.color.a * (1 - unmix(1 - fadeOut, 1, lived)));
        // This vector carries both the turn and the current size, so the corners below need no
        // further scaling.
        const Vec2 up = heading(particle.turnRate * particle.age) * particle.size * mix(1, endScale, lived);
        const Vec2 right{up.y, -up.x};
        const Vec3 center = localPositionOf(particle);
        // Corners run clockwise from the top left, four to a particle, as the reserved count
        // expects.
        for (const Vec2 uv : {Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}, Vec2{0, 0}})
            vertices.push_back({center + Vec3::from(right * (uv.x - 0.5f) + up * (uv.y - 0.5f)), uv, color});
    }
    list.addQuads(styleFor(sharedMaterial()), vertices);
}

} // namespace platform
