/*
 * Runs the elevator bonus as a small state machine driven by the door clips. An action such as
 * openDoors sets state and starts a clip; update waits for the clip to stop and then takes the
 * step that follows. From one level to the next the path is closing, a change of level in
 * onDoorsClosed, rising, opening, and then live picks in onDoorsOpened. RURU01BonusPick calls in
 * through updateScore after it has changed the presenter's payout, and through gameEnd or
 * summaryEnd once its reveals are over.
 */
#include "games/ruru01/RURU01BonusGame.h"

#include "bonus/BonusGamePresenter.h"
#include "core/scene/CommonSceneObject.h"
#include "games/common/SceneParts.h"
#include "games/ruru01/RURU01BonusPick.h"
#include "media/audio/Audio.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/animation/ClipState.h"
#include "platform/base/Strings.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Label.h"
#include "slots/display/SlotUtils.h"
#include "store/CreditsEconomy.h"

namespace casino {

REGISTER_COMPONENT(RURU01BonusGame, ChallengeGame);

namespace {

using Level = RURU01BonusGame::RURUPickStateEnum;

int indexOf(Level level)
{
    return static_cast<int>(level);
}

/// Shows the children whose names are among `shown` and hides the others; with `hidden`, the reverse.
void showChildren(const Ref<SceneObject>& parent, const List<std::string>& names, bool showNamed)
{
    if (!parent)
        return;
    // Child names are lowered before the lookup, so the names passed in must be lower case. With
    // {"off"} and false, a child called "Off" is hidden and its siblings are shown.
    for (const Ref<SceneObject>& child : CommonSceneObject::findDirectChildren(parent, true)) {
        const bool named = names.contains(toLower(child->name()));
        child->setActive(named == showNamed);
    }
}

} // namespace

void RURU01BonusGame::describe(Description<RURU01BonusGame>& type)
{
    type.field("sectionSelections", &RURU01BonusGame::sectionSelections)
        .field("rightPanelButtons", &RURU01BonusGame::rightPanelButtons)
        .field("rightPanelTypeButton", &RURU01BonusGame::rightPanelTypeButton)
        .field("winCountLabel", &RURU01BonusGame::winCountLabel)
        .field("winCountAlternate", &RURU01BonusGame::winCountAlternate)
        .field("bottomPanel", &RURU01BonusGame::bottomPanel)
        .field("rightPanel", &RURU01BonusGame::rightPanel)
        .field("doorPanel", &RURU01BonusGame::doorPanel)
        .field("winBoxAnimationTemplate", &RURU01BonusGame::winBoxAnimationTemplate)
        .field("finalWinBoxAnimationTemplate", &RURU01BonusGame::finalWinBoxAnimationTemplate)
        .field("topRing", &RURU01BonusGame::topRing)
        .method("elevatorStopped", &RURU01BonusGame::elevatorStopped);
}

void RURU01BonusGame::init()
{
    initialCredits = BonusGamePresenter::instance()->currentPayout;
    state = animStates::idle;
    hasLoaded = true;
    _didInit = true;
    // Comes last because it opens the doors and sets state to opening; setting idle after it would
    // leave the first level's picks switched off.
    setButtons(Level::Cosmetic);
}

Ref<SceneObject> RURU01BonusGame::sectionOf(Level level) const
{
    return sectionSelections.hasIndex(indexOf(level)) ? sectionSelections[indexOf(level)] : nullptr;
}

void RURU01BonusGame::setButtons(Level pickState)
{
    currentBonusState = pickState;
    const Ref<SceneObject> section = sectionOf(pickState);
    setActive(section, true);
    if (pickState != Level::Ring) {
        // Picks stay off while the doors are shut, and onDoorsOpened switches them on. The ring
        // level is left out because no doors open onto it, so nothing would switch its picks back
        // on.
        if (const Ref<RURU01BonusPick> level = section ? section->component<RURU01BonusPick>() : nullptr)
            level->enablePicks(false);
        // The first level has no ride before it, so its doors open from here; later levels get
        // theirs when update sees the rising clip end.
        if (pickState == Level::Cosmetic) {
            setActive(doorPanel, true);
            openDoors();
        }
    }
    if (pickState == Level::Ring) {
        setActive(bottomPanel, false);
        setActive(rightPanel, false);
        return;
    }
    setActive(bottomPanel, true);
    setActive(rightPanel, true);
    if (rightPanelButtons.hasIndex(indexOf(pickState)))
        showChildren(rightPanelButtons[indexOf(pickState)], {"off"}, false);
    for (int i = 0; i < rightPanelTypeButton.count(); ++i) {
        if (i == indexOf(pickState))
            showChildren(rightPanelTypeButton[i], {"on", "effect"}, true);
        else
            showChildren(rightPanelTypeButton[i], {"active"}, true);
    }
}

void RURU01BonusGame::disableAllRightPanelButtons()
{
    for (const Ref<SceneObject>& button : rightPanelTypeButton)
        showChildren(button, {"active"}, true);
}

Ref<ClipPlayer> RURU01BonusGame::doorClips() const
{
    return doorPanel ? doorPanel->component<ClipPlayer>() : nullptr;
}

void RURU01BonusGame::playDoors(const std::string& clip, float speed, bool fromEnd)
{
    const Ref<ClipPlayer> clips = doorClips();
    const Shared<ClipState> playing = clips ? clips->state(clip) : nullptr;
    if (!playing)
        return;
    playing->speed = speed;
    // A clip played backwards has to start at its end, since from 0 a negative speed has nothing
    // left to play.
    playing->time = fromEnd ? playing->length() : 0;
    clips->play(clip);
}

void RURU01BonusGame::openDoors()
{
    state = animStates::opening;
    playDoors(DOOR_OPEN_CLIP, DOOR_SPEED, false);
    Audio::play(DOORS_OPEN_SOUND);
}

void RURU01BonusGame::closeDoors()
{
    setActive(doorPanel, true);
    state = animStates::closing;
    // Closing is the opening clip run backwards: speed -0.5 from the clip's end, so a clip of 2
    // seconds takes 4.
    playDoors(DOOR_OPEN_CLIP, -DOOR_SPEED, true);
    Audio::play(DOORS_CLOSE_SOUND);
}

void RURU01BonusGame::moveElevator()
{
    state = animStates::rising;
    playDoors(DOOR_RISING_CLIP, DOOR_SPEED, false);
}

void RURU01BonusGame::update()
{
    ChallengeGame::update();
    const Ref<ClipPlayer> clips = doorClips();
    // Without a ClipPlayer on the door panel there is nothing to wait for, and each state gives
    // way on the next update.
    if (!_didInit || (clips && clips->isPlaying()))
        return;
    switch (state) {
    case animStates::opening:
        onDoorsOpened();
        break;
    case animStates::closing:
        onDoorsClosed();
        break;
    case animStates::rising:
        openDoors();
        break;
    case animStates::idle:
        break;
    }
}

void RURU01BonusGame::onDoorsOpened()
{
    const Ref<SceneObject> section = sectionOf(currentBonusState);
    if (const Ref<RURU01BonusPick> level = section ? section->component<RURU01BonusPick>() : nullptr)
        level->enablePicks(true);
    state = animStates::idle;
    setActive(doorPanel, false);
}

void RURU01BonusGame::onDoorsClosed()
{
    // Cosmetic to Handbag, 0 to 3, go up one level: from Handbag, 3 + 1 gives Jewelry. The old
    // section is hidden first, because setButtons overwrites currentBonusState.
    if (currentBonusState < Level::Jewelry) {
        setActive(sectionOf(currentBonusState), false);
        setButtons(static_cast<Level>(indexOf(currentBonusState) + 1));
        moveElevator();
        return;
    }
    disableAllRightPanelButtons();
    if (topRing)
        CommonSceneObject::parentsFirstSetActive(topRing, true);
    StartCoroutine(startRingLevel());
    // startRingLevel waits before it changes the level, so state must go idle here; left at
    // closing, update would start the routine again on the next frame.
    state = animStates::idle;
}

Routine RURU01BonusGame::startRingLevel()
{
    Audio::switchMusicKey(RING_MUSIC, Audio::NO_FADEOUT_OVERRIDE);
    Audio::playMusic(RING_WELCOME_MUSIC, Audio::DEFAULT_MUSIC_FADEOUT);
    co_yield RuxoWaitForSeconds(RING_WELCOME_SECONDS);
    setActive(doorPanel, false);
    setActive(sectionOf(Level::Jewelry), false);
    // From here isFinalState is true, so doRollup turns to the ring's label and win box, and
    // gameEnd ends the bonus.
    setButtons(Level::Ring);
    if (winCountAlternate)
        winCountAlternate->setText(CreditsEconomy::convertCredits(
            BonusGamePresenter::paidFor(BonusGamePresenter::instance()->currentPayout), true));
}

void RURU01BonusGame::gameEnd()
{
    if (isFinalState())
        summaryEnd();
    else
        closeDoors();
}

void RURU01BonusGame::summaryEnd()
{
    BonusGamePresenter::instance()->gameEnded();
}

void RURU01BonusGame::updateScore()
{
    StartCoroutine(doRollup());
}

Routine RURU01BonusGame::doRollup()
{
    const bool onRing = isFinalState();
    const Ref<Label> label = onRing ? winCountAlternate : winCountLabel;
    const Ref<SceneObject> winBox = onRing ? finalWinBoxAnimationTemplate : winBoxAnimationTemplate;
    setActive(winBox, true);
    co_yield nullptr;
    const int64_t payout = BonusGamePresenter::instance()->currentPayout;
    // initialCredits is the payout last rolled up to: with 500 shown and 200 just won, the label
    // runs from paidFor(500) to paidFor(700).
    co_yield StartCoroutine(SlotUtils::rollup(BonusGamePresenter::paidFor(initialCredits),
        BonusGamePresenter::paidFor(payout), label, true, 0, true, true, {}, {}, true));
    initialCredits = BonusGamePresenter::instance()->currentPayout;
    setActive(winBox, false);
}

} // namespace casino
