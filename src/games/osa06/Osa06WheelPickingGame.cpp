/*
 * Runs the pick round from the first press to the end of the bonus. init sets up title, art and
 * counter from the selected character; each press then takes the next outcome entry, reveals it on
 * the pressed item and pays it. While entries remain, input opens again; after the last one the
 * untouched items are revealed and the presenter is told that the game has ended. The first list
 * in pickmeButtonList is the shared state: it holds the items not yet opened.
 */
#include "games/osa06/Osa06WheelPickingGame.h"

#include "bonus/BonusGamePresenter.h"
#include "bonus/outcomes/PickemPick.h"
#include "bonus/picking/PicksAtTheBet.h"
#include "games/osa06/Osa06WheelPickCharacterItem.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "platform/engine/Random.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Label.h"
#include "store/CreditsEconomy.h"

namespace casino {

REGISTER_COMPONENT(Osa06WheelPickingGame, PickingGame<PickemOutcome>);

namespace {

using Anim = Osa06WheelPickCharacterItem::Osa06CharacterItemAnimEnum;

// Half of the 1.1-second reveal animations, the moment at which their sound plays. It must not
// exceed either length, since the rest of the wait is the length minus this.
constexpr float HALF_OF_REVEAL = 0.55f;

// Inactive children are searched too, so an item is found even while its object is hidden. Callers
// must handle null.
Ref<Osa06WheelPickCharacterItem> itemOf(const Ref<SceneObject>& button)
{
    return button ? button->componentInChildren<Osa06WheelPickCharacterItem>(Include::Inactive) : nullptr;
}

} // namespace

void Osa06WheelPickingGame::describe(Description<Osa06WheelPickingGame>& type)
{
    type.field("titleLabels", &Osa06WheelPickingGame::titleLabels)
        .field("picksRemainingLabel", &Osa06WheelPickingGame::picksRemainingLabel)
        .field("picksRemainingShadowLabel", &Osa06WheelPickingGame::picksRemainingShadowLabel)
        .field("jackpotBoxCharacterIcons", &Osa06WheelPickingGame::jackpotBoxCharacterIcons)
        .field("jackpotBoxAmountText", &Osa06WheelPickingGame::jackpotBoxAmountText)
        .field("jackpotWinAnimationObj", &Osa06WheelPickingGame::jackpotWinAnimationObj);
}

void Osa06WheelPickingGame::setJackpotText(int64_t jackpotAmount)
{
    if (jackpotBoxAmountText)
        jackpotBoxAmountText->setText(CreditsEconomy::convertCredits(jackpotAmount));
}

// selectedCharacter has to be set before this runs, because the title and the art are chosen here
// and not refreshed later.
void Osa06WheelPickingGame::init(const Shared<PickemOutcome>& passedOutcome)
{
    PickingGameUsingPickemOutcome::init(passedOutcome);
    Audio::switchMusicKeyImmediate(BACKGROUND_MUSIC, 2);
    setTitleLableText();
    updateJackpotCharacter();
    if (currentWinAmountText)
        currentWinAmountText->setText(CreditsEconomy::convertCredits(BonusGamePresenter::instance()->currentPayout));
    // The counter opens at a fixed 3; after each pick it follows the outcome's entry count.
    showPicksRemaining(3);
    PicksAtTheBet::takeOverTheMultiplier();
    _didInit = true;
}

void Osa06WheelPickingGame::setTitleLableText()
{
    const std::string name = Localize::text(CHARACTER_NAME_LOCAL_KEYS[character()]);
    const bool isDorothy = selectedCharacter == Osa06WheelCharacterEnum::Dorothy;
    // Dorothy is a proper name and takes the form without an article; the other four use
    // "find_the_{0}". The localized name fills the placeholder.
    const std::string title = Localize::text(isDorothy ? FIND_LOC_STRING : FIND_THE_LOC_STRING, name);
    for (const Ref<Label>& label : titleLabels) {
        if (label)
            label->setText(title);
    }
}

void Osa06WheelPickingGame::updateJackpotCharacter()
{
    // The items and the jackpot box use the same index, so the icon to find matches the one
    // displayed beside the jackpot.
    if (!pickmeButtonList.empty()) {
        for (const Ref<SceneObject>& button : pickmeButtonList.front()) {
            if (const Ref<Osa06WheelPickCharacterItem> item = itemOf(button))
                item->setCharacterObject(character());
        }
    }
    for (int i = 0; i < jackpotBoxCharacterIcons.count(); ++i) {
        if (jackpotBoxCharacterIcons[i])
            jackpotBoxCharacterIcons[i]->setActive(i == character());
    }
}

void Osa06WheelPickingGame::showPicksRemaining(int picks)
{
    const std::string text = Localize::textUpper(PICKS_REMAINING_LOC_STRING, picks);
    if (picksRemainingLabel)
        picksRemainingLabel->setText(text);
    if (picksRemainingShadowLabel)
        picksRemainingShadowLabel->setText(text);
}

// Draws one unopened item at random and plays its hint. With none left it ends at once, which also
// keeps the random index within the list.
Routine Osa06WheelPickingGame::pickMeAnimCallback()
{
    const int count = getNumPickMes(0);
    if (count == 0)
        co_return;
    if (const Ref<Osa06WheelPickCharacterItem> item = itemOf(pickmeButtonList.front()[Random::range(0, count)]))
        item->playAnimation(Anim::PickMe, 0);
    co_yield RuxoWaitForSeconds(PICKME_ANIM_PLAY_TIME);
}

Routine Osa06WheelPickingGame::pickemButtonPressedCoroutine(Ref<SceneObject> buttonObj)
{
    Audio::play(ITEM_PICKED_SOUND);
    // Closed before the first wait, so that a second press cannot take another entry while this
    // one is being revealed.
    inputEnabled = false;
    const Shared<PickemPick> entry = outcome->getNextEntry();
    co_yield StartCoroutine(revealItem(buttonObj, entry, true));
    // The entry is already taken, so this counts the picks still to come. Of three entries, the
    // first two presses reopen input here; the third falls through with input still closed, and it
    // stays so to the end.
    if (outcome->entryCount() > 0) {
        inputEnabled = true;
        co_return;
    }
    co_yield StartCoroutine(revealRemainingPicks());
    co_yield RuxoWaitForSeconds(TIME_BEFORE_SUMMARY);
    Audio::switchMusicKeyImmediate("", 2);
    BonusGamePresenter::instance()->gameEnded();
}

// Opens one item, either as the player's pick, which pays, or as a leftover, which only shows what
// it held.
Routine Osa06WheelPickingGame::revealItem(Ref<SceneObject> buttonObj, Shared<PickemPick> pick, bool isPick)
{
    const Ref<Osa06WheelPickCharacterItem> item = itemOf(buttonObj);
    // Done before any wait or early return, so an opened button can no longer get a pick-me hint
    // or be revealed again as a leftover.
    if (!pickmeButtonList.empty())
        pickmeButtonList.front().remove(buttonObj);
    if (!item || !pick)
        co_return;
    const int64_t amount = PicksAtTheBet::amountOf(pick->credits);
    // An entry without a group is plain credits; one with a group is the character.
    const bool isCredits = pick->groupId.empty();

    if (!isPick) {
        item->playAnimation(isCredits ? Anim::NotSelectedNumber : Anim::NotSelectedIcon, isCredits ? amount : 0);
        co_yield RuxoWaitForSeconds(isCredits ? NOT_SELECTED_NUM_ANIM_LENGTH : NOT_SELECTED_ICON_ANIM_LENGTH);
        // The sound follows the short animation, and is left out while the player is skipping
        // through the reveals.
        if (!revealWait->isSkipping)
            Audio::play(Audio::soundMap(REVEAL_OTHER_SOUND_KEY));
        co_return;
    }

    co_yield nextFrame;
    if (isCredits) {
        item->playAnimation(Anim::RevealNumber, amount);
        co_yield RuxoWaitForSeconds(HALF_OF_REVEAL);
        Audio::play(REVEAL_CREDITS_SOUND);
        // The remaining 0.55 of 1.1 seconds, so the counter and the payout wait for the full
        // animation.
        co_yield RuxoWaitForSeconds(REVEAL_NUM_ANIM_LENGTH - HALF_OF_REVEAL);
        showPicksRemaining(outcome->entryCount());
        co_yield nextFrame;
        co_yield StartCoroutine(addCredits(amount));
        co_return;
    }

    item->playAnimation(Anim::RevealIcon, 0);
    co_yield RuxoWaitForSeconds(HALF_OF_REVEAL);
    Audio::play(REVEAL_CHARACTER_ICON_SOUND);
    // Stays on through the rest of the animation and the credit payout, and goes off only when
    // addCredits has finished.
    if (jackpotWinAnimationObj)
        jackpotWinAnimationObj->setActive(true);
    Audio::play(CHARACTER_VO_SOUNDS[character()]);
    co_yield RuxoWaitForSeconds(REVEAL_ICON_ANIM_LENGTH - HALF_OF_REVEAL);
    showPicksRemaining(outcome->entryCount());
    co_yield StartCoroutine(addCredits(amount));
    if (jackpotWinAnimationObj)
        jackpotWinAnimationObj->setActive(false);
}

Routine Osa06WheelPickingGame::revealRemainingPicks()
{
    // A list of its own, because each revealItem removes its button from the front list. Indexing
    // that list directly would skip items: with the first gone, index 1 would be the third button.
    const List<Ref<SceneObject>> unpicked =
        pickmeButtonList.empty() ? List<Ref<SceneObject>>{} : pickmeButtonList.front();
    for (int i = 0; i < unpicked.count(); ++i) {
        const Shared<PickemPick> reveal = outcome->getNextReveal();
        // The outcome is meant to hold one for each; the objects past the last stay closed.
        if (!reveal)
            break;
        // Not waited for, so the pace comes from revealWait alone and a skip can shorten the gaps.
        // The last reveal's 0.2 seconds fit in the 0.5-second pause before the summary.
        StartCoroutine(revealItem(unpicked[i], reveal, false));
        co_yield StartCoroutine(revealWait->wait(revealWaitTime));
    }
}

} // namespace casino
