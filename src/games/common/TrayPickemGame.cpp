/*
 * Runs a picking bonus in three stages: a first pick that shows the character already fixed by the
 * bonus's name, item picks that use up the outcome's entries, and a tray pick opened by an item of
 * the group SAVE. setUpTheBonus has to run first, since it sets the character, outcome and stage
 * that the rest reads. From then on pickemButtonPressedCoroutine is in control: it reveals
 * according to gameStage, holds a save in savedPick, and decides from that and the entries left
 * whether to end, change stage or wait for another pick.
 */
#include "games/common/TrayPickemGame.h"

#include "app/GameState.h"
#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePaytable.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/outcomes/PickemOutcome.h"
#include "bonus/outcomes/PickemPick.h"
#include "bonus/outcomes/WheelOutcome.h"
#include "bonus/picking/PickingGame.h"
#include "core/collections/CommonDataStructures.h"
#include "core/json/JSON.h"
#include "core/scene/CommonSceneObject.h"
#include "games/common/CharacterStall.h"
#include "games/common/SceneParts.h"
#include "games/downton01/Bride01Tray.h"
#include "media/audio/Audio.h"
#include "media/text/styles/UILabelStyle.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Random.h"
#include "platform/routines/RuxoAnimationWaits.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Label.h"
#include "slots/data/SlotOutcome.h"
#include "store/CreditsEconomy.h"
#include "ui/touch/SkippableWait.h"

namespace casino {

REGISTER_COMPONENT(TrayPickemGame, PickingGameBase);

namespace {

// The machines play it over a wheel's slice. The macro would split the comma between the two template arguments.
[[maybe_unused]] const bool trayWheelGameBase =
    platform::registerComponent<PickingGame<WheelOutcome, TrayPickemGame>, TrayPickemGame>(
        "PickingGame<WheelOutcome, TrayPickemGame>");

} // namespace

void TrayPickemGame::describe(Description<TrayPickemGame>& type)
{
    type.field("stageSceneObjects", &TrayPickemGame::stageSceneObjects)
        .field("stageHeadings", &TrayPickemGame::stageHeadings)
        .field("grayedOutRevealStyle", &TrayPickemGame::grayedOutRevealStyle)
        .field("jackpotAmountText", &TrayPickemGame::jackpotAmountText)
        .field("jackpotAmountScaler", &TrayPickemGame::jackpotAmountScaler)
        .field("jackpotWinFrameAnimObj", &TrayPickemGame::jackpotWinFrameAnimObj);
}

void TrayPickemGame::setUpTheBonus(const std::string& bonusGame)
{
    const List<std::string> words = characterWords();
    // The first word found in the name wins and stops the search, so the order of the words
    // matters if a name contains two of them. The position of the word is the character's number.
    for (int character = 0; character < words.count() && gameCharacter == NO_CHARACTER; ++character) {
        if (bonusGame.find(words[character]) != std::string::npos)
            gameCharacter = character;
    }
    if (gameCharacter == NO_CHARACTER) {
        logError("There was an unexpected format for the name of the " + className()
            + " game, don't know what character to reveal for " + bonusGame);
        // The tables have no row for no character; the first one's still lets the outcome be played and paid.
        gameCharacter = 0;
    }
    const Shared<SlotOutcome> picks =
        SlotOutcome::getBonusGameOutcome(BonusGameManager::currentBonusGameOutcome, bonusGame, true, false);
    // An empty outcome takes the place of a missing one, so the code that follows can use
    // pickemOutcome without testing it for null.
    pickemOutcome = picks ? makeShared<PickemOutcome>(picks) : makeShared<PickemOutcome>();
    changeStage(FIRST_STAGE);
    setCharacterJackpotStartingValues();
    generateRandomStallRevealOrder();
}

void TrayPickemGame::setCharacterJackpotStartingValues()
{
    // A pay table that is missing adds 0 instead of being passed over, so the jackpots of later
    // characters keep their positions. Table credits of 1000 with multipliers of 5 and 2 give
    // 10000. The values are appended, so a second call would add a second set.
    for (const std::string& name : paytableNamesOfCharacters()) {
        const Shared<JSON> paytable = BonusGamePaytable::findPaytable("pickem", name);
        const int64_t credits = paytable ? paytable->getLong("jackpot_credits", 0) : 0;
        characterJackpots.push_back(
            credits * GameState::baseWagerMultiplier() * GameState::bonusGameMultiplierForLockedWagers());
    }
}

// True means that the stage has really changed and may be set up. The stage already being played
// gives false silently, one out of range gives false with an error, and gameStage stays as it was
// in both cases.
bool TrayPickemGame::enterStage(int newStage, std::string_view name)
{
    if (newStage == gameStage)
        return false;
    if (newStage < FIRST_STAGE || newStage > TRAY_STAGE) {
        logError("Trying to call changeStage() with unexpected GameStageEnum: " + std::string(name));
        return false;
    }
    gameStage = newStage;
    return true;
}

void TrayPickemGame::generateRandomStallRevealOrder()
{
    // The player's own character is in the list too and is passed over when the stalls are
    // revealed: with character 2 and the order 3, 0, 2, 4, 1, the other stalls show 3, 0, 4, 1.
    stallCharacterReveals = {0, 1, 2, 3, 4};
    CommonDataStructures::shuffleList(stallCharacterReveals);
}

Routine TrayPickemGame::pickemButtonPressedCoroutine(Ref<SceneObject> buttonObj)
{
    inputEnabled = false;
    if (gameStage == ITEM_STAGE) {
        savedPick = pickemOutcome->getNextEntry();
        co_yield StartCoroutine(revealSlot(buttonObj, savedPick, true));
        // Only a save outlives its own reveal. The tests below take a savedPick that is set to
        // mean that a tray pick is still owed.
        if (savedPick && savedPick->groupId != "SAVE")
            savedPick = nullptr;
    } else if (gameStage == FIRST_STAGE) {
        co_yield StartCoroutine(revealFirstStage(buttonObj, gameCharacter, true));
        savedPick = nullptr;
    } else {
        co_yield StartCoroutine(revealSlot(buttonObj, savedPick, true));
        savedPick = nullptr;
    }
    co_yield nextFrame;

    // Counted after this pick has taken its entry, so the last item pick already finds 0 here.
    const bool isOutOfEntries = pickemOutcome->entryCount() == 0;
    if (gameStage == FIRST_STAGE || (!savedPick && isOutOfEntries && gameStage == ITEM_STAGE))
        co_yield StartCoroutine(revealRemainingSlots());

    // A save drawn as the last entry does not end the bonus: no entries are left, but savedPick is
    // set, so the tray stage opens. The tray pick clears savedPick, and this test then holds.
    if (isOutOfEntries && !savedPick) {
        co_yield RuxoWaitForSeconds(TIME_BEFORE_NEXT_STAGE);
        Audio::switchMusicKeyImmediate("", 2);
        playSummary();
        BonusGamePresenter::instance()->gameEnded();
    } else if (gameStage == FIRST_STAGE) {
        co_yield RuxoWaitForSeconds(TIME_BEFORE_NEXT_STAGE);
        changeStage(ITEM_STAGE);
        // Input comes back only after the stage has changed, or a quick tap would be handled as a
        // pick of the old stage.
        inputEnabled = true;
    } else if (savedPick && savedPick->groupId == "SAVE" && gameStage == ITEM_STAGE) {
        co_yield RuxoWaitForSeconds(TRAY_STAGE_SHOW_DELAY);
        changeStage(TRAY_STAGE);
        // A second pause with the trays already up, so that a tap meant for the items does not
        // pick a tray.
        co_yield RuxoWaitForSeconds(WAIT_BEFORE_UNLOCKING_INPUT);
        inputEnabled = true;
    } else {
        inputEnabled = true;
    }
}

Routine TrayPickemGame::pickMeAnimCallback()
{
    const int count = getNumPickMes(gameStage);
    // With nothing to pick, the random index below would have no object to land on.
    if (count == 0)
        co_return;
    const Ref<SceneObject> button = pickmeButtonList[gameStage][Random::range(0, count)];
    const Ref<Animator> animator = button ? button->componentInChildren<Animator>() : nullptr;
    Audio::play(pickMeSound(gameStage));
    if (animator)
        animator->play(pickMeState(gameStage));
    // The wait is the same whether or not an animator was found, which keeps the rhythm of the
    // invitations even.
    co_yield RuxoWaitForSeconds(PICKME_ANIM_PLAY_TIME);
}

Routine TrayPickemGame::revealSlot(Ref<SceneObject> slot, Shared<PickemPick> pick, bool isPick)
{
    // Done before the first wait, so the same object cannot be tapped again while its reveal is
    // running.
    CommonSceneObject::setObjectCollidersEnabled(slot, false);
    if (gameStage == TRAY_STAGE)
        co_yield StartCoroutine(revealTray(slot, pick, isPick));
    else if (gameStage == ITEM_STAGE)
        co_yield StartCoroutine(revealItem(slot, pick, isPick));
    else if (gameStage == FIRST_STAGE)
        co_yield StartCoroutine(revealFirstStage(slot, gameCharacter, isPick));
}

Routine TrayPickemGame::revealRemainingSlots()
{
    // A skip during an earlier stage's reveals must not carry over to this one.
    revealWait->reset();
    if (gameStage == TRAY_STAGE)
        co_yield StartCoroutine(revealRemainingTrays());
    else if (gameStage == ITEM_STAGE)
        co_yield StartCoroutine(revealRemainingDresses());
    else if (gameStage == FIRST_STAGE)
        co_yield StartCoroutine(revealRemainingStalls());
}

Routine TrayPickemGame::revealRemainingStalls()
{
    for (int i = 0; i < stallCharacterReveals.count(); ++i) {
        const int character = stallCharacterReveals[i];
        // The player's own pick has already shown this character.
        if (character == gameCharacter)
            continue;
        const List<Ref<SceneObject>>& stalls = roundButtonList[FIRST_STAGE].buttonList;
        // Each character goes to the first stall that is still closed. The reveal is started
        // without waiting for it, so it has to mark its stall as revealed before the pause below
        // is over, or the next character would land on the same stall.
        for (const Ref<SceneObject>& stall : stalls) {
            if (stall && !isFirstStageRevealed(stall)) {
                StartCoroutine(revealFirstStage(stall, character, false));
                break;
            }
        }
        co_yield StartCoroutine(revealWait->wait(STALL_REVEAL_WAIT));
    }
}

Routine TrayPickemGame::revealRemainingDresses()
{
    const List<Ref<SceneObject>> items = pickmeButtonList[ITEM_STAGE];
    for (int i = 0; i < items.count(); ++i) {
        // Reveals are handed out in the order of the items. Each one is started and left to run,
        // so neighbouring reveals overlap when the spacing is shorter than their animation.
        StartCoroutine(revealItem(items[i], pickemOutcome->getNextReveal(), false));
        co_yield StartCoroutine(revealWait->wait(itemRevealSpacing()));
    }
}

// Has to run while savedPick is still held, since the reveals come from it. For a tray pick that
// means before its own reveal returns, because the pressed coroutine clears savedPick right after.
Routine TrayPickemGame::revealRemainingTrays()
{
    const List<Ref<SceneObject>> trays = pickmeButtonList[TRAY_STAGE];
    for (int i = 0; i < trays.count(); ++i) {
        // A tray that the save has no reveal for shows as one that ends.
        StartCoroutine(revealTray(trays[i], savedPick ? savedPick->getNextReveal() : nullptr, false));
        co_yield StartCoroutine(revealWait->wait(revealWaitTime));
    }
}

// Remembers the scale an object had when first asked about, which must therefore be while it is at
// rest. Reading it afresh each time would take a half-finished pulse for the rest size: an object
// caught at 1.2 would next swell to 1.44.
Vec3 TrayPickemGame::restScaleOf(const Ref<SceneObject>& scaler)
{
    for (const auto& [object, scale] : restScales) {
        if (object == scaler)
            return scale;
    }
    const Vec3 scale = scaler->transform()->localScale();
    restScales.push_back({scaler, scale});
    return scale;
}

Routine TrayPickemGame::pulsate(Ref<SceneObject> scaler, int numPulses)
{
    if (!scaler)
        co_return;
    const Vec3 rest = restScaleOf(scaler);
    // The scaler is tested again before each pulse because it may have gone away during the waits.
    // A rest width of 2 swells to 2.4 and shrinks to 1.6, while the depth stays the same; one
    // pulse lasts two one-way times.
    for (int pulse = 0; pulse < numPulses && scaler; ++pulse) {
        co_yield RuxoTweenYieldInstruction(Tween::scaleTo(scaler, Vec3{rest.x * 1.2f, rest.y * 1.2f, rest.z},
            {.time = JACKPOT_PULSATE_ONE_WAY_TIME, .ease = Ease::Linear}));
        co_yield RuxoTweenYieldInstruction(Tween::scaleTo(scaler, Vec3{rest.x * 0.8f, rest.y * 0.8f, rest.z},
            {.time = JACKPOT_PULSATE_ONE_WAY_TIME, .ease = Ease::Linear}));
    }
}

bool TrayPickemGame::isFirstStageRevealed(const Ref<SceneObject>& slot) const
{
    const Ref<CharacterStall> stall = partOf<CharacterStall>(slot);
    // An object without a stall counts as revealed, so that revealRemainingStalls passes over it
    // and does not spend a character on it.
    return !stall || stall->isRevealed();
}

void TrayPickemGame::takeCharacterJackpot(int character)
{
    currentJackpotAmount = jackpotOf(character);
    showJackpotAmount();
}

void TrayPickemGame::showJackpotAmount()
{
    // Only the text goes through paidFor; currentJackpotAmount keeps the unconverted credits.
    if (jackpotAmountText)
        jackpotAmountText->setText(
            CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(currentJackpotAmount), true));
}

void TrayPickemGame::playRevealOtherSound()
{
    if (!revealWait->isSkipping)
        Audio::play(Audio::soundMap(REVEAL_OTHER_SOUND_KEY));
}

void TrayPickemGame::showStages(bool first, bool items, bool trays)
{
    const bool shown[] = {first, items, trays};
    // Several stages may be visible together, but only the furthest one has its heading: with
    // items and trays both shown, both objects are active and the tray heading alone is on. With
    // none shown, the first heading is.
    const int topStage = trays ? TRAY_STAGE : items ? ITEM_STAGE : FIRST_STAGE;
    for (int stage = 0; stage < 3; ++stage) {
        if (stageSceneObjects.hasIndex(stage) && stageSceneObjects[stage])
            stageSceneObjects[stage]->setActive(shown[stage]);
        if (stageHeadings.hasIndex(stage) && stageHeadings[stage])
            stageHeadings[stage]->setActive(stage == topStage);
    }
}

void TrayPickemGame::makeTraysReady(const std::string& idleState, bool isUngrayed)
{
    // The list is rebuilt from the full set of trays, so those picked after an earlier save can be
    // picked again. Without the clear, trays still in it would be listed twice and come up more
    // often as invitations.
    pickmeButtonList[TRAY_STAGE].clear();
    for (const Ref<SceneObject>& tray : roundButtonList[TRAY_STAGE].buttonList) {
        if (!tray)
            continue;
        CommonSceneObject::setObjectCollidersEnabled(tray, true);
        // With isUngrayed false the trays keep the look they have; nothing is grayed out here.
        if (const Ref<Bride01Tray> parts =
                isUngrayed ? tray->componentInChildren<Bride01Tray>(Include::Inactive) : nullptr)
            parts->unGrayOut();
        if (const Ref<Animator> animator =
                idleState.empty() ? nullptr : tray->componentInChildren<Animator>(Include::Inactive))
            animator->play(idleState);
        pickmeButtonList[TRAY_STAGE].push_back(tray);
    }
}

void TrayPickemGame::setItemCollidersEnabled(bool isEnabled)
{
    if (!pickmeButtonList.hasIndex(ITEM_STAGE))
        return;
    // Works on the items that are still listed as pickable; an object that has left the list keeps
    // its colliders as they are.
    for (const Ref<SceneObject>& item : pickmeButtonList[ITEM_STAGE])
        CommonSceneObject::setObjectCollidersEnabled(item, isEnabled);
}

} // namespace casino
