#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace casino {

class UILabelStyle;
class UILabelStyler;

/// One flaming multiplier of the hourglass bonus's row: it lights, flies to a won hourglass and explodes there, or
/// fizzles when the witch is found.
class Oz02Multiplier : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<Oz02Multiplier>& type);

    static constexpr const char* FIRE_IGNITE = "HG_ignite_multiplier";
    static constexpr const char* FIRE_MOVE = "HG_fire_multiplier";
    static constexpr const char* EXPLODE = "HG_explode_result";
    static constexpr float EFFECT_TIME = 1;

    void init(int multiplier);
    void setActive();
    void turnOnTrail();
    Routine explode(bool withSound);
    Routine fizzle();
    void hide();

    Ref<UILabelStyler> styler;
    Ref<UILabelStyle> onStyle;
    Ref<UILabelStyle> offStyle;
    Ref<SceneObject> trailTemplate;
    Ref<SceneObject> flameTemplate;
    Ref<SceneObject> explosionTemplate;
    Ref<SceneObject> fizzleTemplate;

private:
    void showLabel(bool shown);
    void setStyle(const Ref<UILabelStyle>& style);
};

} // namespace casino
