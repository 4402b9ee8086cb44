/*
 * Copies the amount and today's colour from a day box, then plays that day's clip while a tween
 * moves the object for the same length of time. init starts the coroutine itself, so its caller
 * needs no separate call to throwBonus.
 */
#include "features/dailybonus/superstreak/DbsThrowBonus.h"

#include "core/animation/CommonAnimation.h"
#include "features/dailybonus/superstreak/DbsDayBox.h"
#include "platform/animation/Animator.h"
#include "platform/base/Format.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/tween/Tween.h"

namespace casino {

REGISTER_COMPONENT(DbsThrowBonus, RuxoCoroutineBehaviour);

void DbsThrowBonus::describe(Description<DbsThrowBonus>& type)
{
    type.field("bonusLabel", &DbsThrowBonus::bonusLabel).field("goAnim", &DbsThrowBonus::goAnim);
}

void DbsThrowBonus::init(const Ref<DbsDayBox>& dayBox)
{
    bonusLabel->setColor(dayBox->dayLabelTodayColor);
    // Copies the text as displayed, so the day box must already be initialised and any overridden
    // bonusText carries over.
    bonusLabel->setText(dayBox->multiplierLabel->text());
    _day = dayBox->day;
    StartCoroutine(throwBonus());
}

Routine DbsThrowBonus::throwBonus()
{
    if (!goAnim)
        co_return;
    // Clip names count days from 1, so a _day of 2 plays "DBS Throw Day 3 Anim".
    goAnim->play(formatText("DBS Throw Day {0} Anim", _day + 1));
    const float length = goAnim->currentLength();
    Tween::moveTo(sceneObject(), Axes::x(-25), {.time = length, .ease = Ease::InOutQuad, .local = true});
    co_yield StartCoroutine(CommonAnimation::waitForAnimDur(goAnim));
}

} // namespace casino
