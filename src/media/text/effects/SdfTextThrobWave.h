#pragma once

#include "core/Prelude.h"
#include "platform/scene/Component.h"

namespace platform {
class RichText;
} // namespace platform

namespace casino {

/// Sends one wave of growing and shrinking characters across a rich text each time `animateNow` is set.
class SdfTextThrobWave : public Component {
public:
    static void describe(Description<SdfTextThrobWave>& type);

    Ref<RichText> sdfText;
    bool animateNow = false;
    float throbScale = 2;
    /// In scale a second.
    float throbSpeed = 5;
    /// The time that the wave takes to reach the last character.
    float waveDuration = 0.5f;
    bool isAnimating = false;

protected:
    void onCreate() override;
    void update() override;
    void onDisable() override;

private:
    enum class ThrobMode { WAITING = 0, UP = 1, DOWN = -1, FINISHED = -2 };

    struct Throb {
        ThrobMode mode = ThrobMode::WAITING;
        float scale = 1;
    };

    Routine wave();
    void advance(Throb& throb, bool isReached) const;
};

} // namespace casino
