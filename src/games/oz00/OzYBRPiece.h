#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class Label;
class Sprite;
} // namespace platform

namespace casino {

/// One emerald of the yellow brick road: its picture, the glow of a picked one and the value it shows.
class OzYBRPiece : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<OzYBRPiece>& type);

    static constexpr float FADE_TIME = 0.5f;
    static constexpr float FADE_SCALE = 1.5f;
    static constexpr const char* FADE_ROUTINE = "fadeIcon";

    bool EnableGlow() const;
    void setEnableGlow(bool enabled);

    /// Fades and swells the emerald away once its value is counted, then hides it.
    Routine fadeIcon();
    void updateRevealingAlpha(float alpha);
    void onTweenComplete();

    Ref<Sprite> icon;
    Ref<SceneObject> glow;
    Ref<Label> label;
    int finalValue = 0;
};

} // namespace casino
