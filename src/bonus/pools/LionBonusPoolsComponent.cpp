/*
 * Runs the pick of baskets and the begging that goes before it. derivedInit starts the begging,
 * and pickMeRun animates one basket per run, giving way once didChoose is true. revealButtonObject
 * then claims a basket, sets the source picture for a wild, and plays the animator state that fits
 * both the item and whether the basket was picked. The start and end hooks switch the music over
 * and back.
 */
#include "bonus/pools/LionBonusPoolsComponent.h"

#include "bonus/pools/BonusPoolItem.h"
#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Random.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(LionBonusPoolsComponent, BaseBonusPoolsComponent);

namespace {

constexpr int SYMBOL_PICTURES = 9;
constexpr float UNPICKED_VOLUME = 0.5f;
/// The third basket never begs.
constexpr int BEGGING_BASKETS = 2;

} // namespace

void LionBonusPoolsComponent::ButtonElements::describe(Description<ButtonElements>& type)
{
    type.field("button", &ButtonElements::button)
        .field("presentAnimator", &ButtonElements::presentAnimator)
        .field("gameSymbols", &ButtonElements::gameSymbols)
        .field("grayGameSymbols", &ButtonElements::grayGameSymbols);
}

void LionBonusPoolsComponent::describe(Description<LionBonusPoolsComponent>& type)
{
    type.field("buttons", &LionBonusPoolsComponent::buttons);
}

void LionBonusPoolsComponent::derivedInit()
{
    startPickMe(PICKME_MIN_RANGE, PICKME_MAX_RANGE);
}

void LionBonusPoolsComponent::playBonusStartSounds()
{
    Audio::switchMusicKeyImmediate(BG_MUSIC);
    Audio::play(INTRO_BARK);
}

void LionBonusPoolsComponent::doBeforeBonusIsOver()
{
    // The key is looked up in the sound map first, whereas BG_MUSIC is handed over directly as the
    // music key.
    Audio::switchMusicKeyImmediate(Audio::soundMap(REELSPIN_BASE));
}

Routine LionBonusPoolsComponent::pickMeRun()
{
    // The upper bound is exclusive, so this gives 0 or 1.
    const int index = Random::range(0, BEGGING_BASKETS);
    if (didChoose() || !buttons.hasIndex(index) || !buttons[index].presentAnimator)
        co_return;
    const Ref<Animator> animator = buttons[index].presentAnimator;
    animator->play(PICKME_ANIM);
    Audio::play(PICK_SFX);
    co_yield RuxoWaitForSeconds(PICKME_ANIM_WAIT);
    // The pick may have come during the wait; the still state would then cut into the reveal on
    // the same animator.
    if (!didChoose())
        animator->play(PICKME_STILL);
    co_yield RuxoWaitForSeconds(PICKME_POST_WAIT);
}

Routine LionBonusPoolsComponent::revealButtonObject(int index, Shared<BonusPoolItem> poolItem, bool selected)
{
    if (!takeObject(index, poolItem) || !buttons.hasIndex(index))
        co_return;
    // Copied because the list may change while the coroutine waits.
    const ButtonElements basket = buttons[index];
    co_yield RuxoWaitForSeconds(PRE_REVEAL_WAIT);

    const Content content = contentOf(poolItem);
    Audio::play(PICK_REVEAL, selected ? 1 : UNPICKED_VOLUME);
    if (selected)
        Audio::play(content == Content::Wild ? BASKET_FANFARE : MULTIPLIER_FLOURISH);
    if (content == Content::Wild) {
        // The picture is chosen before the animation starts, so the basket does not open on an
        // earlier symbol.
        showSourceSymbol(basket);
        if (basket.presentAnimator)
            basket.presentAnimator->play(selected ? REVEAL_SYMBOL : REVEAL_SYMBOL_GRAY);
    } else if (content == Content::Multiplier && basket.presentAnimator) {
        // A multiplier of 3 takes the X3 states and any other value the X5 ones, so a further
        // value with its own look needs a branch here.
        const bool isThree = poolItem->multiplier == 3;
        basket.presentAnimator->play(
            selected ? (isThree ? REVEAL_TOTO_3 : REVEAL_TOTO_5) : (isThree ? REVEAL_TOTO_3_GRAY : REVEAL_TOTO_5_GRAY));
    }
    co_yield RuxoWaitForSeconds(POST_REVEAL_WAIT);
}

void LionBonusPoolsComponent::showSourceSymbol(const ButtonElements& basket) const
{
    // The pictures are those of M1 to M9, found by the number that ends the symbol's name.
    const char last = fromSymbol.empty() ? '\0' : fromSymbol.back();
    // "M3" ends in '3' and gives index 2; an empty name or a final 0 gives -1 and ends in the
    // error below.
    const int source = last >= '1' && last <= '9' ? last - '1' : -1;
    // The picture must exist in both lists. On failure the pictures stay as they were, and the
    // caller still plays its animation.
    if (source < 0 || !basket.gameSymbols.hasIndex(source) || !basket.grayGameSymbols.hasIndex(source)) {
        logError("The basket has no picture for the wild symbol " + fromSymbol);
        return;
    }
    // Coloured and grey pictures are switched alike, so this method need not know whether the
    // basket was picked.
    for (int i = 0; i < SYMBOL_PICTURES; ++i) {
        if (basket.gameSymbols.hasIndex(i))
            setShown(basket.gameSymbols[i], i == source);
        if (basket.grayGameSymbols.hasIndex(i))
            setShown(basket.grayGameSymbols[i], i == source);
    }
}

} // namespace casino
