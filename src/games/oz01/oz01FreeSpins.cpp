/*
 * Runs free spins that pause after a spin with a trigger symbol so that the player can pick a
 * basket. The base class's handling of the stopped reels is held back while the pick is open; a
 * chain of routines then looks up the prize card, shows it, flies it to the panel and hands
 * control back to the base. The prize travels between these steps in shared fields, the two texts
 * and the destination, which are cleared before a card is read. The multiplier that came with the
 * bet is kept apart from the one that baskets raise.
 */
#include "games/oz01/oz01FreeSpins.h"

#include "app/GameState.h"
#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/BonusSpinPanel.h"
#include "bonus/outcomes/FreeSpinsOutcome.h"
#include "core/json/JSON.h"
#include "games/oz01/Oz01BasketButton.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "platform/base/Format.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/TextureWidget.h"
#include "platform/widgets/tweens/PositionTween.h"
#include "slots/data/SlotOutcome.h"
#include "slots/engine/SlotEngine.h"
#include "slots/games/SlotBaseGame.h"
#include "store/CreditsEconomy.h"
#include "ui/MobileUIUtil.h"

#include <algorithm>

namespace casino {

REGISTER_COMPONENT(oz01FreeSpins, FreeSpinGame);

namespace {

constexpr float musicFade = 2.0f;
constexpr float shineDegreesPerSecond = 50;
constexpr float pickOpenY = -605;
constexpr float pickClosedY = -950;
// Local height at which the winning text waits out of view; showWinningText brings it to 0 and
// sends it back here.
constexpr float winningLabelHiddenY = -300;

// Only starts the move and returns at once. A caller that needs the target in place has to wait
// for the same time itself.
void moveLocallyTo(const Ref<Transform>& target, Vec3 position, float time)
{
    Tween::moveTo(target->sceneObject(), position, {.time = time, .local = true});
}

} // namespace

// Names the scene references only; the card lists and multipliers are state that initFreespins
// sets.
void oz01FreeSpins::describe(Description<oz01FreeSpins>& type)
{
    type.field("buttonParent", &oz01FreeSpins::buttonParent)
        .field("basketButtons", &oz01FreeSpins::basketButtons)
        .field("explosianTemplate", &oz01FreeSpins::explosianTemplate)
        .field("sparkleTrail", &oz01FreeSpins::sparkleTrail)
        .field("titleBackground", &oz01FreeSpins::titleBackground)
        .field("titleLabel", &oz01FreeSpins::titleLabel)
        .field("titleShine", &oz01FreeSpins::titleShine)
        .field("titleOverlay", &oz01FreeSpins::titleOverlay)
        .field("winningLabel", &oz01FreeSpins::winningLabel);
}

oz01FreeSpins::oz01FreeSpins() = default;

void oz01FreeSpins::initFreespins()
{
    FreeSpinGame::initFreespins();
    Audio::play(OPENING_VO, 1, 0, OPENING_VOICEOVER_DELAY);

    // Emptied first, so that without an outcome or a paytable there are no cards at all, rather
    // than those of an earlier run.
    bonusCards.clear();
    if (freeSpinsOutcomes && freeSpinsOutcomes->paytable)
        bonusCards = freeSpinsOutcomes->paytable->getJsonArray("bonus_cards");
    // A second list of the same cards, from which won and revealed cards are taken. bonusCards
    // stays whole, so a later spin can still name any card by its id.
    unpickedBonusCards = bonusCards;

    // The baskets are numbered in their order on the board.
    for (int index = 0; index < basketButtons.count(); ++index) {
        if (const Ref<Oz01BasketButton>& basket = basketButtons[index])
            basket->setParent(Ref<oz01FreeSpins>(this), index);
    }
    setButtonsClickable(false);
    showTitleElements(false);

    // Counts what the baskets add, from 1, apart from the bet's multiplier. With a bet multiplier
    // of 5, a basket of +2 makes this 3 and the multiplier in force 3 x 5 = 15.
    displayedMultiplier = 1;
    // The server scales a bonus by the bet of the spin that won it, so the bet's multiplier is the one to build on.
    const int64_t multiplier = GameState::giftedBonus() ? 1 : SlotBaseGame::instance()->multiplier();
    setMultiplier(multiplier);
    startingMultiplier = multiplier;
}

Routine oz01FreeSpins::prespin()
{
    Audio::switchMusicKeyImmediate(BACKGROUND_MUSIC, musicFade);
    co_yield StartCoroutine(FreeSpinGame::prespin());
}

// Opens the pick only when a basket is still unpicked and the trigger symbol is on the reels;
// otherwise the base carries on at once. While the pick runs, the base call is left out here and
// made at the end of resetGame, which keeps the next spin from starting under the open baskets.
void oz01FreeSpins::reelsStoppedCallback()
{
    const bool isBasketLeft = std::ranges::any_of(
        basketButtons, [](const Ref<Oz01BasketButton>& basket) { return basket && !basket->beenPicked; });
    if (!isBasketLeft || engine->getSymbolCount(TRIGGER_SYMBOL) < 1) {
        FreeSpinGame::reelsStoppedCallback();
        return;
    }
    StartCoroutine(startPickEmGame());
}

// Puts the multiplier back to the bet's own, dropping the steps won from baskets.
void oz01FreeSpins::gameEnded()
{
    // The bonus ends with the reveal of the baskets left, so the usual end steps do not run.
    setMultiplier(GameState::giftedBonus() ? 1 : SlotBaseGame::instance()->multiplier());
    StartCoroutine(showAllBasketsAtEnd());
}

void oz01FreeSpins::update()
{
    FreeSpinGame::update();
    if (!didInit || !isShining)
        return;
    // Scaled by the frame time, so the speed does not depend on the frame rate: a frame of 0.02
    // seconds turns the shines by 0.02 x 50 = 1 degree.
    const Vec3 turn{0, 0, -Time::delta() * shineDegreesPerSecond};
    for (const Ref<Oz01BasketButton>& basket : basketButtons) {
        if (basket && basket->shine)
            basket->shine->transform()->rotate(turn);
    }
    if (titleShine)
        titleShine->transform()->rotate(turn);
}

void oz01FreeSpins::setButtonsClickable(bool canClick)
{
    for (const Ref<Oz01BasketButton>& basket : basketButtons) {
        if (basket)
            basket->toggleButton(canClick);
    }
}

// Finds the basket by its id, not by its place in the list, and gives null when none matches, so
// callers check the result.
Ref<Oz01BasketButton> oz01FreeSpins::chosenBasket() const
{
    for (const Ref<Oz01BasketButton>& basket : basketButtons) {
        if (basket && basket->id == indexChosen)
            return basket;
    }
    return nullptr;
}

Routine oz01FreeSpins::startPickEmGame()
{
    Audio::play(PICKEM_START_VO);
    Audio::play(PICKEM_START);
    co_yield StartCoroutine(showPickEmGame());
    showTitleElements(true);
    for (int index = 0; index < basketButtons.count(); ++index) {
        if (const Ref<Oz01BasketButton> basket = basketButtons[index])
            basket->doBasketShine(true);
        // The wait also runs for an empty entry, so the opening takes 0.1 seconds for each place
        // in the list.
        co_yield RuxoWaitForSeconds(TIME_BETWEEN_BASKET_SETUPS);
    }
    // Comes last: a click accepted earlier would start the reveal while the baskets were still
    // being set up.
    setButtonsClickable(true);
    isShining = true;
}

// Changes only the height and keeps x and z. The wait runs even without a buttonParent, so the
// steps that follow keep their timing.
Routine oz01FreeSpins::showPickEmGame()
{
    if (buttonParent) {
        const Vec3 at = buttonParent->localPosition();
        moveLocallyTo(buttonParent, {at.x, pickOpenY, at.z}, TIME_TO_MOVE_IN_PICKEM);
    }
    co_yield RuxoWaitForSeconds(TIME_TO_MOVE_IN_PICKEM);
}

void oz01FreeSpins::showTitleElements(bool isEnabled)
{
    if (titleOverlay)
        titleOverlay->setActive(isEnabled);
    if (titleLabel) {
        titleLabel->sceneObject()->setActive(isEnabled);
        titleLabel->setEnabled(isEnabled);
    }
    if (titleBackground)
        titleBackground->sceneObject()->setActive(isEnabled);
    if (titleShine)
        titleShine->sceneObject()->setActive(isEnabled);

    const List<Ref<Widget>> sized = {titleBackground, titleShine};
    for (const Ref<Widget>& widget : sized) {
        if (!widget)
            continue;
        const Ref<Transform> place = widget->transform();
        if (!isEnabled) {
            // Undoes the size set while shown, so the next showing starts again from a scale of
            // one.
            place->setLocalScale(Vec3::one());
            continue;
        }
        // Has to run before the scale is read, as the size taken below is the one it leaves. The
        // shine gets twice that: a scale of 200 by 100 becomes 400 by 200.
        widget->makePixelPerfect();
        Vec3 size = place->localScale();
        if (widget == Ref<Widget>(titleShine))
            size = size * 2.0f;
        place->setLocalScale(size);
        // A slow device keeps the final size set above. Others drop back to one and grow to that
        // size over half a second.
        if (!MobileUIUtil::isSlowDevice()) {
            place->setLocalScale(Vec3::one());
            Tween::scaleTo(widget->sceneObject(), size, {.time = TIME_BASKET_SCALE_IN, .local = true});
        }
    }
}

// Stores the choice and locks every basket before the sequence starts, since chosenBasket reads
// indexChosen again in later steps and a second click would switch the basket halfway through.
void oz01FreeSpins::basketPicked(int index)
{
    Audio::play(BASKET_CLICK_SOUND);
    indexChosen = index;
    setButtonsClickable(false);
    // A basket picked before shows only the prize written on it, which stays while this one is revealed.
    for (const Ref<Oz01BasketButton>& basket : basketButtons) {
        if (basket && basket->id != index && !basket->beenPicked)
            basket->hideButton();
    }
    StartCoroutine(basketPickedSequence());
}

// The prize is looked up first because the later steps read only the stored texts and destination.
// The chosen basket stays up for a second, then gives way to the winning text, which is skipped
// when the prize text is empty. resetGame is started without waiting, as nothing follows it here.
Routine oz01FreeSpins::basketPickedSequence()
{
    storeButtonInformation();
    Audio::play(SHOW_BASKET_AWARD);
    co_yield RuxoWaitForSeconds(TIME_TO_SHOW_BASKET_AMOUNT);

    if (const Ref<Oz01BasketButton> chosen = chosenBasket())
        chosen->hideButton();
    if (!lastWinInfo.empty()) {
        Audio::play(VALUE_LAND);
        co_yield StartCoroutine(showWinningText());
    }
    co_yield StartCoroutine(updateMessageLabel());
    StartCoroutine(resetGame());
}

// Leaves lastCreditWin and lastFreeSpinWin as they are. They are read only when currentWinPos
// points to their side, and defineWinInfo sets the amount and the side together.
void oz01FreeSpins::clearWinInfo()
{
    lastWinInfo.clear();
    lastWinFullInfo.clear();
    currentWinPos = winPosition::none;
}

// Takes the first sub-outcome of the bonus symbol type whose win id equals a card's id, and stops
// there, so one pick gives at most one card.
void oz01FreeSpins::storeButtonInformation()
{
    // A spin that names no card wins nothing: the last prize's texts and destination must not come back.
    clearWinInfo();
    for (const Shared<SlotOutcome>& sub : outcome->getSubOutcomes()) {
        for (const Shared<JSON>& card : bonusCards) {
            if (sub->getWinId() != card->getInt("id")
                || sub->getOutcomeType() != SlotOutcome::OUTCOME_TYPE_BONUS_SYMBOL)
                continue;
            // Taken out so that the reveal at the end cannot show a won card as one left over. The
            // loop walks bonusCards, which this does not touch.
            unpickedBonusCards.remove(card);
            defineWinInfo(card);
            return;
        }
    }
}

// Turns a card into texts, an amount and a destination. Credits come before free spins and free
// spins before multiplier steps, so a card with several of them counts as the first. A card with
// none leaves the fields untouched, which is why callers clear them beforehand.
void oz01FreeSpins::defineWinInfo(Shared<JSON> bonusOutcome)
{
    // Uses the starting multiplier, not the one raised by baskets: a card of 100 with a wager
    // multiplier of 2 and a starting multiplier of 3 is worth 100 x 2 x 3 = 600.
    const int64_t credits = bonusOutcome->getLong("credits") * GameState::baseWagerMultiplier() * startingMultiplier;
    const int freeSpins = bonusOutcome->getInt("free_spins");
    const int steps = bonusOutcome->getInt("multiplier");
    if (credits > 0) {
        // The short text is written on the basket and the full one on the winning label; for
        // credits the two are the same.
        lastWinInfo = lastWinFullInfo =
            formatText("{0} {1}", CreditsEconomy::convertCredits(credits), Localize::text("credits"));
        lastCreditWin = credits;
        currentWinPos = winPosition::right;
    } else if (freeSpins >= 1) {
        lastWinInfo = Localize::text("{0}_free_spins", freeSpins);
        lastWinFullInfo = Localize::text("you_won_free_spins_{0}", freeSpins);
        lastFreeSpinWin = freeSpins;
        currentWinPos = winPosition::left;
    } else if (steps >= 1) {
        lastWinInfo = "+" + Localize::text("{0}X", steps);
        lastWinFullInfo = Localize::text("plus_{0}_multiplier", steps);
        currentWinPos = winPosition::center;
        // A basket shown at the end was never won: its multiplier changes nothing.
        if (!isRevealingUnwon) {
            // The steps add up before the bet is applied: from 1, cards of +2 and +1 give 4, and
            // with a starting multiplier of 5 the game then runs at 20. This takes effect as soon
            // as the card is read, whereas credits and spins wait for the flight.
            displayedMultiplier += steps;
            setMultiplier(displayedMultiplier * startingMultiplier);
        }
    }
}

Routine oz01FreeSpins::showWinningText()
{
    if (winningLabel) {
        const Ref<Transform> place = winningLabel->transform();
        winningLabel->setText(lastWinFullInfo);
        moveLocallyTo(place, {place->localPosition().x, 0, 0}, TIME_TO_MOVE_IN_WINNING_AMOUNT);
    }
    // Covers the move in as well, so of the 2 seconds the text stands still for about 1.5.
    co_yield RuxoWaitForSeconds(TIME_SHOW_WINNING_TEXT);
    if (winningLabel) {
        const Ref<Transform> place = winningLabel->transform();
        winningLabel->setText("");
        moveLocallyTo(place, {place->localPosition().x, winningLabelHiddenY, 0}, TIME_TO_MOVE_OUT_WINNING_AMOUNT);
    }
    // Brings back the baskets that basketPicked and the sequence hid, before the short text is
    // written on the chosen one.
    for (const Ref<Oz01BasketButton>& basket : basketButtons) {
        if (basket)
            basket->showButton();
    }
    if (const Ref<Oz01BasketButton> chosen = chosenBasket(); chosen && chosen->label)
        chosen->label->setText(lastWinInfo);
}

Routine oz01FreeSpins::updateMessageLabel()
{
    co_yield RuxoWaitForSeconds(TIME_TO_UPDATE_LABEL);
    // At 1 no basket has raised the multiplier, so the message is left alone.
    if (displayedMultiplier >= 2)
        additionalInfo = Localize::text("{0}X", displayedMultiplier) + " " + Localize::text("multiplier_text");
}

Routine oz01FreeSpins::resetGame()
{
    for (const Ref<Oz01BasketButton>& basket : basketButtons) {
        if (basket)
            basket->doBasketShine(false);
    }
    isShining = false;
    showTitleElements(false);
    if (buttonParent) {
        const Vec3 at = buttonParent->localPosition();
        moveLocallyTo(buttonParent, {at.x, pickClosedY, at.z}, TIME_TO_MOVE_OUT_PICKEM);
    }

    // A multiplier stays where it is; a basket that held nothing has nothing to fly.
    if (currentWinPos == winPosition::center)
        Audio::play(VALUE_LAND);
    else if (currentWinPos != winPosition::none)
        co_yield StartCoroutine(doWinParticleAnimation());
    // Calls the base directly. The override would find the trigger symbol still on the reels and
    // open the pick again.
    FreeSpinGame::reelsStoppedCallback();
}

Routine oz01FreeSpins::doWinParticleAnimation()
{
    const Ref<Oz01BasketButton> chosen = chosenBasket();
    const Held<BonusSpinPanel> panel = BonusSpinPanel::instance();
    // Starts the flight at the prize text on the basket. This is a world position, so it does not
    // depend on the trail's parent.
    if (sparkleTrail && chosen && chosen->label)
        sparkleTrail->setPosition(chosen->label->transform()->position());

    Ref<RichText> destination;
    if (panel && currentWinPos == winPosition::left)
        destination = panel->spinCountLabel;
    else if (panel && currentWinPos == winPosition::right)
        destination = panel->winningsAmountLabel;
    if (destination && explosianTemplate && sparkleTrail) {
        // With the trail and the explosion under the label's parent, a local position of zero is
        // that parent's origin, so both end at the same spot.
        const Ref<Transform> holder = destination->transform()->parent();
        explosianTemplate->setParent(holder);
        explosianTemplate->setLocalPosition(Vec3::zero());
        sparkleTrail->setParent(holder);
    }

    if (sparkleTrail) {
        sparkleTrail->sceneObject()->setActive(true);
        moveLocallyTo(sparkleTrail, Vec3::zero(), TIME_FOR_SPARKLE_TO_MOVE);
    }
    Audio::play(SPARKLE_MOVING_SOUND);
    co_yield RuxoWaitForSeconds(TIME_FOR_SPARKLE_TO_MOVE);

    // Paid only when the trail has arrived, so the panel does not change ahead of the animation.
    // None of this depends on the trail or the explosion being there.
    if (currentWinPos == winPosition::left) {
        if (const Held<FreeSpinGame> running = FreeSpinGame::instance())
            running->setNumberOfFreespinsRemaining(running->numberOfFreespinsRemaining() + lastFreeSpinWin);
    } else if (currentWinPos == winPosition::right) {
        BonusGameManager::instance()->finalPayout += lastCreditWin;
    }
    if (sparkleTrail)
        sparkleTrail->sceneObject()->setActive(false);
    if (explosianTemplate)
        explosianTemplate->sceneObject()->setActive(true);
    Audio::play(EXPLOSION_SOUND);
    co_yield RuxoWaitForSeconds(TIME_FOR_EXPLOSION);

    if (explosianTemplate)
        explosianTemplate->sceneObject()->setActive(false);
    // Taken back from the panel, to which it was attached for the flight.
    if (sparkleTrail)
        sparkleTrail->setParent(transform());
    clearWinInfo();
}

// Opens the panel again and gives each basket not yet picked a random card from those left. The
// bonus is handed to the presenter only after the last reveal and a closing pause.
Routine oz01FreeSpins::showAllBasketsAtEnd()
{
    co_yield StartCoroutine(showPickEmGame());
    // Must be set before the first card is read, or a multiplier card that was merely shown would
    // raise the multiplier.
    isRevealingUnwon = true;
    for (int index = 0; index < basketButtons.count(); ++index) {
        const Ref<Oz01BasketButton> basket = basketButtons[index];
        if (!basket || basket->beenPicked)
            continue;
        // With no card left the basket shows nothing rather than the last prize again.
        clearWinInfo();
        const int drawn = Random::range(0, unpickedBonusCards.count());
        if (!unpickedBonusCards.empty()) {
            defineWinInfo(unpickedBonusCards[drawn]);
            // Removed once drawn, so no two baskets show the same card.
            unpickedBonusCards.removeAt(drawn);
        }
        basket->reveal(lastWinInfo);
        co_yield RuxoWaitForSeconds(TIME_BETWEEN_BASKET_REVEALS);
    }
    isRevealingUnwon = false;
    co_yield RuxoWaitForSeconds(TIME_AFTER_GAME_ENDS);
    BonusGamePresenter::instance()->gameEnded();
}

} // namespace casino
