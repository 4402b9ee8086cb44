#pragma once

#include "platform/render/Renderer.h"

namespace platform {

/// Gives off small textured squares that fly, turn, shrink and fade. Lengths and speeds are in the object's own units.
class Particles : public Renderer {
public:
    static void describe(Description<Particles>& type);

    /// Starts from the beginning, or carries on after a pause.
    void play(bool withChildren = true);
    /// Gives off no more. Those in flight live on.
    void stop(bool withChildren = true);
    void pause(bool withChildren = true);
    /// Removes those in flight.
    void clear(bool withChildren = true);
    void emit(int count);

    /// From play() until it has stopped giving off and the last one is gone, except while paused.
    bool isPlaying() const { return !m_isPaused && hasWork(); }
    bool isPaused() const { return m_isPaused; }
    bool isStopped() const { return !hasWork(); }
    bool isAlive(bool withChildren = true) const;
    int particleCount() const { return m_particles.count(); }

    Bounds bounds() const override;
    void draw(DrawList& list) override;

    bool playOnAwake = true;
    bool loop = true;
    /// The seconds of one round of emission.
    float duration = 1;
    float startDelay = 0;
    bool emissionEnabled = true;
    /// Particles a second.
    float emissionRate = 10;
    /// Particles given off at once at the start of each round.
    int burst = 0;
    int maxParticles = 500;

    float startLifetime = 1;
    float startSpeed = 1;
    float startSize = 0.3f;
    Color startColor;
    /// By up to what fraction each particle's lifetime, speed and size fall short of the above.
    float variation = 0.4f;
    /// The size of the rectangle in which they appear.
    Vec2 area;
    /// The middle of the fan in which they leave, anticlockwise from straight up, and its width, in degrees.
    float direction = 0;
    float spread = 360;
    float gravity = 0;
    /// The fastest turn, in degrees a second.
    float spin = 0;
    /// The size at the end of a life, as a fraction of that at its start.
    float endScale = 1;
    /// The fraction of a life over which a particle fades away.
    float fadeOut = 0.5f;
    /// Whether particles stay behind when the object moves, as a trail does.
    bool leavesTrail = false;

protected:
    void onEnable() override;
    void onDisable() override;
    void update() override;
    Shared<Material> defaultMaterial() const override;

private:
    struct Particle {
        /// Where in the world the object was when the particle left it.
        Vec3 birthplace;
        Vec2 position;
        Vec2 velocity;
        Color color;
        float size = 0;
        float turnRate = 0;
        float age = 0;
        float lifetime = 0;
    };

    bool hasWork() const { return m_isEmitting || !m_particles.empty(); }
    List<Ref<Particles>> family(bool withChildren) const;
    void begin();
    void advanceParticles(float seconds);
    void advanceEmission(float seconds);
    Vec3 localPositionOf(const Particle& particle) const;
    float randomBetween(float low, float high);

    List<Particle> m_particles;
    bool m_isEmitting = false;
    bool m_isPaused = false;
    bool m_isBurstDue = false;
    float m_roundTime = 0;
    float m_owed = 0;
    uint32_t m_randomState = 0;
};

} // namespace platform
