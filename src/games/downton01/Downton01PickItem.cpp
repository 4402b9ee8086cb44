/*
 * Reveals one pickable item and keeps its shadow label and sparkles in step with what
 * CharacterItem handles. The reveal routine starts the shared reveal, greys an unpicked item,
 * plays the named animation and waits out its length before it calls showIconSparkle.
 */
#include "games/downton01/Downton01PickItem.h"

#include "bonus/BonusGamePresenter.h"
#include "media/text/styles/UILabelStyle.h"
#include "media/text/styles/UILabelStyler.h"
#include "platform/animation/Animator.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "store/CreditsEconomy.h"

namespace casino {

REGISTER_COMPONENT(Downton01PickItem, CharacterItem);

void Downton01PickItem::describe(Description<Downton01PickItem>& type)
{
    type.field("creditShadow", &Downton01PickItem::creditShadow).field("sparkles", &Downton01PickItem::sparkles);
}

void Downton01PickItem::grayOut(const Ref<UILabelStyle>& grayedOutRevealStyle)
{
    CharacterItem::grayOut(grayedOutRevealStyle);
    UILabelStyler::restyle(creditShadow, grayedOutRevealStyle);
}

void Downton01PickItem::setCreditText(int64_t credits)
{
    // Both labels get the same string, because the shadow has to match the text in front of it;
    // either label may be unset.
    const std::string text = CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(credits), true);
    for (const Ref<Label>& label : {creditText, creditShadow}) {
        if (label)
            label->setText(text);
    }
}

void Downton01PickItem::setSparklesVisible(bool isVisible)
{
    if (sparkles)
        sparkles->setActive(isVisible);
}

Routine Downton01PickItem::reveal(std::string animName, bool isPick, int64_t creditAmount,
    Ref<UILabelStyle> grayedOutRevealStyle, bool isPlayingIconReveal)
{
    startReveal(creditAmount);
    if (!isPick) {
        grayOut(grayedOutRevealStyle);
        setSparklesVisible(false);
    }
    if (revealAnim)
        revealAnim->play(animName);
    if (isPick) {
        co_yield RuxoWaitForSeconds(SPARKLE_DELAY_TIME);
        setSparklesVisible(true);
        // 1.333 - 0.25 leaves 1.083 s, so a picked item takes the same 1.333 s in all as an
        // unpicked one, which waits in a single step.
        co_yield RuxoWaitForSeconds(REVEAL_ANIMATION_LENGTH - SPARKLE_DELAY_TIME);
    } else {
        co_yield RuxoWaitForSeconds(REVEAL_ANIMATION_LENGTH);
    }
    showIconSparkle(isPlayingIconReveal);
}

} // namespace casino
