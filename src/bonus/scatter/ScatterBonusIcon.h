#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class Animator;
class Label;
} // namespace platform

namespace casino {

class LabelWrapperComponent;
class UILabelStyler;

/// The parts of one pick object of a scatter bonus, and the prize that it reveals when it is not the one picked. Any
/// label may be absent; only those present are written.
class ScatterBonusIcon : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<ScatterBonusIcon>& type);

    Ref<SceneObject> textObject;
    Ref<UILabelStyler> winAmountTextStyler;
    Ref<Label> textLabel;
    Ref<Label> textShadow;
    Ref<Label> textOutline;
    Ref<Label> textGray;
    Ref<LabelWrapperComponent> creditsTextLabelWrapper;
    Ref<Animator> iconAnimator;
    /// The path of the numbered glow children, without the number.
    std::string PATH_TO_GLOW;

    std::string iconName;
};

} // namespace casino
