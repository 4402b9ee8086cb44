/*
 * Plays a dress's pick-me and reveal animations in one of two modes. With useAnimations set,
 * reveal chooses a template-named state from the outcome and from whether the dress was picked;
 * otherwise it plays the state the caller names and handles graying and sparkles itself. Both
 * modes call startReveal first, and how long the caller is held depends on the branch.
 */
#include "games/bride01/Bride01Dress.h"

#include "media/text/styles/UILabelStyle.h"
#include "platform/animation/Animator.h"
#include "platform/render/Particles.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "store/CreditsEconomy.h"

namespace casino {

REGISTER_COMPONENT(Bride01Dress, CharacterItem);

void Bride01Dress::describe(Description<Bride01Dress>& type)
{
    type.field("sparkles", &Bride01Dress::sparkles)
        .field("jackpotIcons", &Bride01Dress::jackpotIcons)
        .field("useAnimations", &Bride01Dress::useAnimations)
        .field("pickmeAnimation", &Bride01Dress::pickmeAnimation)
        .field("revealJackpotAnimation", &Bride01Dress::revealJackpotAnimation)
        .field("grayRevealJackpotAnimation", &Bride01Dress::grayRevealJackpotAnimation)
        .field("revealSaveAnimation", &Bride01Dress::revealSaveAnimation)
        .field("grayRevealSaveAnimation", &Bride01Dress::grayRevealSaveAnimation)
        .field("revealCreditAnimation", &Bride01Dress::revealCreditAnimation)
        .field("grayRevealCreditAnimation", &Bride01Dress::grayRevealCreditAnimation);
}

void Bride01Dress::setSparklesVisible(bool isVisible)
{
    if (sparkles)
        sparkles->sceneObject()->setActive(isVisible);
}

Routine Bride01Dress::playPickMe()
{
    if (revealAnim)
        revealAnim->play(useAnimations ? pickmeAnimation : std::string(PICKME_ANIM_NAME));
    // The wait runs even without an animator, so the caller's rhythm does not change.
    co_yield RuxoWaitForSeconds(PICK_ME_ANIM_LENGTH);
}

Routine Bride01Dress::reveal(std::string animName, bool isPick, int64_t creditAmount,
    Ref<UILabelStyle> grayedOutRevealStyle, bool isPlayingIconReveal, std::string outcomeType, int starNumber)
{
    // This comes ahead of the outcome check, so it also happens when outcomeType is empty.
    startReveal(creditAmount);
    const auto play = [this](const std::string& state) {
        if (revealAnim)
            revealAnim->play(state);
    };
    if (useAnimations) {
        // An empty outcome plays no state and takes no time.
        if (outcomeType.empty())
            co_return;
        if (outcomeType == "JACKPOT" && isPick) {
            // A number outside the list or an empty slot shows no icon, but the animation still
            // plays.
            if (jackpotIcons.hasIndex(starNumber) && jackpotIcons[starNumber])
                jackpotIcons[starNumber]->setActive(true);
            play(revealJackpotAnimation);
            co_yield RuxoWaitForSeconds(SPARKLE_DELAY_TIME);
            setSparklesVisible(true);
            // Waits out the rest, 1.333 - 1.016 = 0.317 seconds, so a picked jackpot lasts as long
            // as a grayed one.
            co_yield RuxoWaitForSeconds(REVEAL_ANIMATION_LENGTH - SPARKLE_DELAY_TIME);
        } else if (outcomeType == "JACKPOT") {
            play(grayRevealJackpotAnimation);
            setSparklesVisible(false);
            co_yield RuxoWaitForSeconds(REVEAL_ANIMATION_LENGTH);
        } else {
            // Whatever is neither JACKPOT nor SAVE is shown as credits.
            const bool isSave = outcomeType == "SAVE";
            play(isSave ? (isPick ? revealSaveAnimation : grayRevealSaveAnimation)
                        : (isPick ? revealCreditAnimation : grayRevealCreditAnimation));
            co_yield RuxoWaitForSeconds(REVEAL_ANIMATION_LENGTH);
        }
        co_return;
    }
    if (!isPick) {
        grayOut(grayedOutRevealStyle);
        setSparklesVisible(false);
    }
    play(animName);
    if (isPick) {
        setSparklesVisible(true);
        // A picked dress waits 1.016 seconds and an unpicked one 1.333, so the icon sparkle call
        // below comes sooner after a pick.
        co_yield RuxoWaitForSeconds(SPARKLE_DELAY_TIME);
    } else {
        co_yield RuxoWaitForSeconds(REVEAL_ANIMATION_LENGTH);
    }
    showIconSparkle(isPlayingIconReveal);
}

} // namespace casino
