#pragma once

#include "core/Prelude.h"
#include "platform/math/Color.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace casino {

/// Measures the frame rate and the memory in use, while it is enabled.
class FramesPerSecond : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<FramesPerSecond>& type);

    const std::string& FPS() const { return sFPS; }

    /// The seconds over which one reading is taken.
    float frequency = 0.5f;
    /// Green, yellow or red, by how near the last reading came to the target.
    Color color = Color::white();

private:
    void onEnable() override;
    void onDisable() override;
    void update() override;
    Routine measure();

    float accum = 0;
    int frames = 0;
    std::string sFPS;
};

} // namespace casino
