#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class Animator;
class RichText;
class TouchArea;
} // namespace platform

namespace casino {

/// One line of the daily bonus breakdown: its amount, the clip that brings it in and the effect that marks a new score.
class DbsScoreBox : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<DbsScoreBox>& type);

    /// Shows the text, and plays the box's effect when it has one.
    void setScore(const std::string& text);

    Ref<RichText> scoreLabel;
    Ref<Animator> goAnim;
    Ref<SceneObject> effectAnchor;
    Ref<SceneObject> effectTemplate;
    Ref<TouchArea> buttonCollider;
};

} // namespace casino
