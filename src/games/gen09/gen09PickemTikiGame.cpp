/*
 * Runs the tiki picks from the first screen to the summary. On init the screen is dressed for one
 * character, with each pick object swapped for that character's face before the base class builds
 * its tables. A press takes one entry from the outcome and plays it as credits or as the
 * character, with input off until that has finished. When no entries are left, the remaining
 * buttons are greyed, the outcome's reveals are played on them, and the presenter is told that the
 * game has ended.
 */
#include "games/gen09/gen09PickemTikiGame.h"

#include "bonus/BonusGamePresenter.h"
#include "bonus/outcomes/PickemPick.h"
#include "bonus/picking/PickGameButtonData.h"
#include "bonus/picking/PicksAtTheBet.h"
#include "core/animation/CommonAnimation.h"
#include "games/gen09/Gen09PickGameButton.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "media/text/MultiLabel.h"
#include "media/text/styles/UILabelStyle.h"
#include "media/text/styles/UILabelStyler.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Label.h"
#include "store/CreditsEconomy.h"

namespace casino {

REGISTER_COMPONENT(gen09PickemTikiGame, PickingGame<PickemOutcome>);

namespace {

constexpr float WAIT_BEFORE_REVEALING_OTHERS = 1;

// Half of the state that is playing at the moment of the call. Two calls within one state add up
// to its full length: a 2-second state gives 1 second and then 1 second. Without an animator there
// is no wait at all.
Routine waitForHalfOfState(Ref<Animator> animator)
{
    if (animator)
        co_yield RuxoWaitForSeconds(animator->currentLength() / 2);
}

void playState(const Shared<PickGameButtonData>& pick, const char* state)
{
    if (pick->animator)
        pick->animator->play(state);
}

} // namespace

void gen09PickemTikiGame::describe(Description<gen09PickemTikiGame>& type)
{
    type.field("TIME_BEFORE_SUMMARY", &gen09PickemTikiGame::TIME_BEFORE_SUMMARY)
        .field("titleLabels", &gen09PickemTikiGame::titleLabels)
        .field("jackpotBoxCharacterIcons", &gen09PickemTikiGame::jackpotBoxCharacterIcons)
        .field("jackpotBoxAmountText", &gen09PickemTikiGame::jackpotBoxAmountText)
        .field("picksRemainingLabel", &gen09PickemTikiGame::picksRemainingLabel)
        .field("jackpotWinAnimationObj", &gen09PickemTikiGame::jackpotWinAnimationObj)
        .field("grayOutStyle", &gen09PickemTikiGame::grayOutStyle);
}

void gen09PickemTikiGame::setJackpotText(int64_t amount)
{
    if (jackpotBoxAmountText)
        jackpotBoxAmountText->setText(CreditsEconomy::convertCredits(amount));
}

// The character is read from the first line on, so it has to be selected before this call; a later
// selection would leave the titles and faces of the earlier one in place.
void gen09PickemTikiGame::init(const Shared<PickemOutcome>& passedOutcome)
{
    setTitleLableText();
    // Before the base reads the buttons, so that its tables hold the chosen character's faces.
    updateJackpotCharacter();
    PickingGameUsingPickemOutcome::init(passedOutcome);
    Audio::switchMusicKeyImmediate(PICKEM_BG_MUSIC, 2);
    if (currentWinAmountText)
        currentWinAmountText->setText(CreditsEconomy::convertCredits(BonusGamePresenter::instance()->currentPayout));
    if (picksRemainingLabel)
        picksRemainingLabel->setText(Localize::textUpper(PICKS_REMAINING_LOC_STRING, 3));
    PicksAtTheBet::takeOverTheMultiplier();
    _didInit = true;
}

void gen09PickemTikiGame::setTitleLableText()
{
    // The titles set the number of turns and the icons are matched by the same index. A shorter
    // icon list is allowed, while icons past the last title are left as they are.
    for (int i = 0; i < titleLabels.count(); ++i) {
        const bool isChosen = i == character();
        if (titleLabels[i])
            titleLabels[i]->setMultiLabelEnabledState(isChosen);
        if (jackpotBoxCharacterIcons.hasIndex(i) && jackpotBoxCharacterIcons[i])
            jackpotBoxCharacterIcons[i]->setActive(isChosen);
    }
}

void gen09PickemTikiGame::updateJackpotCharacter()
{
    if (newPickGameButtonRounds.empty())
        return;
    // A reference, so the assignment at the end of the loop replaces the entry in the round
    // itself, and the base finds the face where the container stood. Only the first round is
    // treated.
    for (Ref<SceneObject>& pickObject : newPickGameButtonRounds.front().pickSceneObjects) {
        if (!pickObject || pickObject->transform()->childCount() == 0)
            continue;
        const Ref<SceneObject> faces = pickObject->transform()->child(0)->sceneObject();
        // A face's place in this list is its character number, so the order of the children
        // matters. Hidden faces count too.
        const List<Ref<PickGameButton>> variants = faces->componentsInChildren<PickGameButton>(Include::Inactive);
        Ref<SceneObject> chosen;
        for (int i = 0; i < variants.count(); ++i) {
            if (i == character())
                chosen = variants[i]->sceneObject();
            else
                variants[i]->sceneObject()->setActive(false);
        }
        if (chosen) {
            chosen->setActive(true);
            pickObject = chosen;
        }
    }
}

void gen09PickemTikiGame::updatePicksRemaining()
{
    if (!picksRemainingLabel)
        return;
    // The press has already taken its own entry by now, so with three entries the first reveal
    // shows 2.
    const int left = outcome->entryCount();
    picksRemainingLabel->setText(left == 1 ? Localize::textUpper(ONE_PICK_REMAINING_LOC_STRING)
                                           : Localize::textUpper(PICKS_REMAINING_LOC_STRING, left));
}

Routine gen09PickemTikiGame::pickMeAnimCallback()
{
    const Shared<PickGameButtonData> pick = getRandomPickMe();
    if (!pick || !pick->animator)
        co_return;
    pick->animator->play(PICKME_ANIM_NAMES[character()]);
    // The length is read a frame after play, when the animator has had time to enter the new
    // state.
    co_yield nextFrame;
    co_yield RuxoWaitForSeconds(pick->animator->currentLength());
    // The button may have been pressed during the wait, and the still state would then cut off its
    // reveal.
    if (isButtonAvailableToSelect(pick))
        pick->animator->play(STILL_ANIM_NAMES[character()]);
}

Routine gen09PickemTikiGame::pickemButtonPressedCoroutine(Ref<SceneObject> buttonObj)
{
    inputEnabled = false;
    const Shared<PickGameButtonData> pick = getPickGameButtonAndRemoveIt(buttonObj);
    co_yield nextFrame;
    const Shared<PickemPick> entry = outcome->getNextEntry();
    const int64_t win = PicksAtTheBet::amountOf(entry->credits);
    // An empty group marks a plain credit pick; any other value shows the character. Both routines
    // add the win before they return.
    if (entry->groupId.empty())
        co_yield StartCoroutine(revealCredits(pick, win));
    else
        co_yield StartCoroutine(revealCharacter(pick, win));

    // Input comes back only while entries are left. After the last one it stays off through the
    // reveals and the pause before the summary.
    if (outcome->entryCount() > 0) {
        inputEnabled = true;
        co_return;
    }
    co_yield StartCoroutine(revealRemainingPicks());
    co_yield RuxoWaitForSeconds(TIME_BEFORE_SUMMARY);
    BonusGamePresenter::instance()->gameEnded();
}

Routine gen09PickemTikiGame::revealCredits(Shared<PickGameButtonData> pick, int64_t win)
{
    // Set before the state starts, so the label already holds the amount when the animation brings
    // it up.
    pick->setNumberText(CreditsEconomy::convertCredits(win));
    playState(pick, REVEAL_NUMBER_ANIM_NAMES[character()]);
    Audio::play(ITEM_PICKED_SOUND);
    co_yield nextFrame;
    co_yield StartCoroutine(waitForHalfOfState(pick->animator));
    // The second sound and the new count fall in the middle of the state, between the two half
    // waits.
    Audio::play(REVEAL_CREDITS_SOUND);
    updatePicksRemaining();
    co_yield StartCoroutine(waitForHalfOfState(pick->animator));
    co_yield nextFrame;
    co_yield StartCoroutine(addCredits(win));
}

Routine gen09PickemTikiGame::revealCharacter(Shared<PickGameButtonData> pick, int64_t win)
{
    playState(pick, REVEAL_ICON_ANIM_NAMES[character()]);
    Audio::play(ITEM_PICKED_SOUND);
    co_yield nextFrame;
    co_yield StartCoroutine(waitForHalfOfState(pick->animator));
    Audio::play(REVEAL_CHARACTER_ICON_SOUND);
    Audio::play(CHARACTER_VO_SOUNDS[character()]);
    if (const Ref<Gen09PickGameButton> face = pick->go ? pick->go->component<Gen09PickGameButton>() : nullptr;
        face && face->celebration)
        face->celebration->setActive(true);
    updatePicksRemaining();
    co_yield StartCoroutine(waitForHalfOfState(pick->animator));

    // Visible just as long as the credits are being added.
    if (jackpotWinAnimationObj)
        jackpotWinAnimationObj->setActive(true);
    co_yield StartCoroutine(addCredits(win));
    if (jackpotWinAnimationObj)
        jackpotWinAnimationObj->setActive(false);
}

Routine gen09PickemTikiGame::revealRemainingPicks()
{
    // The first reveal is fetched before the greying and the others in the loop at the end, where
    // a null one stops it.
    Shared<PickemPick> reveal = outcome->getNextReveal();
    const List<Ref<SceneObject>> unpicked = pickmeButtonList[currentStage];
    for (int i = 0; i < unpicked.count(); ++i) {
        const Shared<PickGameButtonData> pick = getPickGameButton(getButtonIndex(unpicked[i]));
        if (!pick)
            continue;
        if (pick->animator)
            pick->animator->stop();
        // The animator is stopped and given a frame before the colours change, so that a running
        // state does not write over them. Each button takes a frame of its own: six of them take
        // six frames.
        co_yield nextFrame;
        if (const Ref<Gen09PickGameButton> face = pick->go ? pick->go->component<Gen09PickGameButton>() : nullptr)
            face->grayOutRevealCharacter();
        if (pick->revealNumberLabel) {
            pick->revealNumberLabel->setColor(PickGameButtonData::GRAYED_OUT);
            if (const Ref<UILabelStyler> styler = pick->revealNumberLabel->sceneObject()->component<UILabelStyler>())
                styler->updateStyle(grayOutStyle);
        }
    }
    co_yield RuxoWaitForSeconds(WAIT_BEFORE_REVEALING_OTHERS);
    while (reveal) {
        // Not awaited, so reveals may overlap: their pace comes from the wait on the next line and
        // not from the length of the animation.
        StartCoroutine(revealTiki(reveal));
        co_yield StartCoroutine(revealWait->wait(revealWaitTime));
        reveal = outcome->getNextReveal();
    }
}

Routine gen09PickemTikiGame::revealTiki(Shared<PickemPick> pickemReveal)
{
    // Each reveal uses up one button, so two that overlap do not land on the same one.
    const Ref<SceneObject> button = grabNextButtonAndRemoveIt();
    const Shared<PickGameButtonData> pick = button ? getPickGameButton(getButtonIndex(button)) : nullptr;
    // More reveals than objects left: the extra ones have nowhere to show.
    if (!pick)
        co_return;
    if (pickemReveal->groupId.empty()) {
        pick->setNumberText(CreditsEconomy::convertCredits(PicksAtTheBet::amountOf(pickemReveal->credits)));
        playState(pick, REVEAL_NUMBER_ANIM_NAMES[character()]);
    } else {
        playState(pick, REVEAL_ICON_ANIM_NAMES[character()]);
    }
    // While the player is skipping, the states still play but the sound is left out.
    if (!revealWait->isSkipping)
        Audio::play(Audio::soundMap(REVEAL_OTHER_SOUND_KEY));
    co_yield nextFrame;
    if (pick->animator)
        co_yield RuxoWaitForSeconds(pick->animator->currentLength());
}

} // namespace casino
