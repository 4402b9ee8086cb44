/*
 * Writes a new score into the box and marks it with a visual effect when a template is set.
 * Setting scoreLabel directly, as DailyBonusGame does to blank its boxes, changes the text without
 * the effect.
 */
#include "features/dailybonus/superstreak/DbsScoreBox.h"

#include "platform/animation/Animator.h"
#include "platform/input/TouchArea.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "ui/effects/vfx/VisualEffectComponent.h"

namespace casino {

REGISTER_COMPONENT(DbsScoreBox, RuxoCoroutineBehaviour);

void DbsScoreBox::describe(Description<DbsScoreBox>& type)
{
    type.field("scoreLabel", &DbsScoreBox::scoreLabel)
        .field("goAnim", &DbsScoreBox::goAnim)
        .field("effectAnchor", &DbsScoreBox::effectAnchor)
        .field("effectTemplate", &DbsScoreBox::effectTemplate)
        .field("buttonCollider", &DbsScoreBox::buttonCollider);
}

void DbsScoreBox::setScore(const std::string& text)
{
    scoreLabel->setText(text);
    // Without an anchor of its own, the effect is attached to the box's own object.
    if (effectTemplate)
        VisualEffectComponent::Create(effectTemplate, effectAnchor ? effectAnchor : sceneObject());
}

} // namespace casino
