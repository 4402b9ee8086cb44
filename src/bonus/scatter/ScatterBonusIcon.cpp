/*
 * Registers the component that holds one pick object's labels, animator and glow path, and binds
 * them to field names; it has no behaviour of its own, so the bonus using it does the writing.
 */
#include "bonus/scatter/ScatterBonusIcon.h"

#include "media/text/LabelWrapperComponent.h"
#include "media/text/styles/UILabelStyler.h"
#include "platform/animation/Animator.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Label.h"

namespace casino {

REGISTER_COMPONENT(ScatterBonusIcon, RuxoCoroutineBehaviour);

// iconName is not bound here, so it starts empty and has to be assigned by code.
void ScatterBonusIcon::describe(Description<ScatterBonusIcon>& type)
{
    type.field("textObject", &ScatterBonusIcon::textObject)
        .field("winAmountTextStyler", &ScatterBonusIcon::winAmountTextStyler)
        .field("textLabel", &ScatterBonusIcon::textLabel)
        .field("textShadow", &ScatterBonusIcon::textShadow)
        .field("textOutline", &ScatterBonusIcon::textOutline)
        .field("textGray", &ScatterBonusIcon::textGray)
        .field("creditsTextLabelWrapper", &ScatterBonusIcon::creditsTextLabelWrapper)
        .field("iconAnimator", &ScatterBonusIcon::iconAnimator)
        .field("PATH_TO_GLOW", &ScatterBonusIcon::PATH_TO_GLOW);
}

} // namespace casino
