/*
 * Shows the compass portal and leads from the button press to the bonus that was won. beginPortal
 * first reads the outcome, which marks it, leaves the parsed bonus with BonusGameManager and sets
 * the needle's stop. The click then starts a timed coroutine that spins the needle, darkens the
 * other segments and ends in beginBonus, which uses those marks to create the game. An outcome
 * with none of the three bonuses ends the portal before its scene object is activated.
 */
#include "games/bbh01/Bbh01PortalScript.h"

#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/BonusGameWings.h"
#include "bonus/outcomes/FreeSpinsOutcome.h"
#include "bonus/outcomes/WheelOutcome.h"
#include "core/scene/CommonSceneObject.h"
#include "games/common/SceneParts.h"
#include "lobby/overlay/Overlay.h"
#include "lobby/overlay/OverlayTop.h"
#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/base/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"
#include "slots/data/SlotOutcome.h"
#include "slots/display/SpinPanel.h"
#include "slots/games/SlotBaseGame.h"

namespace casino {

REGISTER_COMPONENT(Bbh01PortalScript, PortalScript);

namespace {

constexpr float MUSIC_FADEOUT = 2;
// The part of the spin between its two sound delays: 2.5 - 0.5 - 0.416 = 1.584 seconds. The three
// waits together therefore last as long as the needle's animation, and changing one length shifts
// this one with it.
constexpr float COMPASS_SPIN_SOUND_LENGTH = Bbh01PortalScript::COMPASS_SPIN_ANIM_LENGTH
    - Bbh01PortalScript::COMPASS_SPIN_START_SOUND_DELAY - Bbh01PortalScript::COMPASS_STOP_SOUND_DELAY;

} // namespace

// An assigned myPresenter takes precedence over the current instance. Callers still test the
// result for null.
Ref<BonusGamePresenter> Bbh01PortalScript::presenterOfPortal() const
{
    return myPresenter ? myPresenter : Ref<BonusGamePresenter>(BonusGamePresenter::instance());
}

void Bbh01PortalScript::describe(Description<Bbh01PortalScript>& type)
{
    type.method("onCompassButtonClicked", &Bbh01PortalScript::onCompassButtonClicked)
        .field("portalSceneObject", &Bbh01PortalScript::portalSceneObject)
        .field("spinButtonAnimator", &Bbh01PortalScript::spinButtonAnimator)
        .field("spinButtonText", &Bbh01PortalScript::spinButtonText)
        .field("needleAnimator", &Bbh01PortalScript::needleAnimator)
        .field("segmentDarkouts", &Bbh01PortalScript::segmentDarkouts)
        .field("myPresenter", &Bbh01PortalScript::myPresenter);
}

void Bbh01PortalScript::beginPortal(const List<Ref<SceneObject>>&, const List<Shared<BannerInfo>>&,
    const Ref<SceneObject>&, const Shared<SlotOutcome>& outcome, int64_t multiplier)
{
    _outcome = outcome;
    // Reads _outcome, so it has to follow the assignment above.
    const bool hasBonus = readWonBonus();
    _multiplier = multiplier;

    const Held<BonusGameManager> manager = BonusGameManager::instance();
    if (manager->wings)
        manager->wings->forceShowNormalWings(true);
    if (Overlay::instance() && Overlay::instance()->top)
        Overlay::instance()->top->show(false);
    if (SpinPanel::instance())
        SpinPanel::instance()->hidePanels();

    // Without one of its bonuses the needle would stop on the jugs and start free spins that have no outcome.
    if (!hasBonus) {
        terminatePortal();
        return;
    }
    setActive(portalSceneObject, true);
    resetPortalElements();
    Audio::switchMusicKeyImmediate(Audio::soundMap(BONUS_PORTAL_BG_MUSIC_KEY), MUSIC_FADEOUT);
}

// Each match does three things that belong together: it marks the outcome for beginBonus, stores
// the parsed bonus for the game that will play it, and sets bonusGame, which picks the needle's
// stop and the segment that stays lit.
bool Bbh01PortalScript::readWonBonus()
{
    if (!_outcome)
        return false;
    const Held<BonusGameManager> manager = BonusGameManager::instance();
    bool isFound = false;
    if (const Shared<SlotOutcome> jugs =
            SlotOutcome::getBonusGameOutcome(_outcome, PAPPY_JUG_OUTCOME_NAME, true, false)) {
        _outcome->isChallenge = true;
        manager->outcomes.set(BonusGameType::CHALLENGE, makeShared<WheelOutcome>(jugs, false, 0, false));
        bonusGame = CompassPortalEnum::PappysJugs;
        isFound = true;
    }
    if (const Shared<SlotOutcome> buck =
            SlotOutcome::getBonusGameOutcome(_outcome, BIG_BUCK_OUTCOME_NAME, true, false)) {
        _outcome->isCredit = true;
        // The buck hunt is stored under the same CHALLENGE type as the jugs; the isCredit mark is
        // what makes beginBonus ask for "credit" instead of "challenge".
        manager->outcomes.set(BonusGameType::CHALLENGE, makeShared<WheelOutcome>(buck, false, 0, true));
        bonusGame = CompassPortalEnum::HunterBonus;
        isFound = true;
    }
    if (const Shared<SlotOutcome> freeSpins =
            SlotOutcome::getBonusGameOutcome(_outcome, FREESPIN_OUTCOME_NAME, true, false)) {
        _outcome->isGifting = true;
        manager->outcomes.set(BonusGameType::GIFTING, makeShared<FreeSpinsOutcome>(freeSpins));
        bonusGame = CompassPortalEnum::FreeSpins;
        isFound = true;
    }
    return isFound;
}

// Ends by way of the presenter's gameEnded, whereas a portal that leads to a bonus ends through
// endPortalGame in beginBonus.
void Bbh01PortalScript::terminatePortal()
{
    logError("Portal Data wasn't in expected format, terminating the portal!");
    const Ref<BonusGamePresenter> presenter = presenterOfPortal();
    if (presenter)
        presenter->gameEnded();
}

// Restores the state before a press. The button must become active again here, because
// onCompassButtonClicked ignores clicks while it is hidden, and it is activated before its
// animation is played.
void Bbh01PortalScript::resetPortalElements()
{
    for (const Ref<SceneObject>& darkout : segmentDarkouts)
        setActive(darkout, false);
    setActive(spinButtonText, true);
    setActive(spinButtonAnimator, true);
    play(spinButtonAnimator, BUTTON_UP_ANIM_NAME);
    play(needleAnimator, NEEDLE_START_POS_ANIM_NAME);
}

void Bbh01PortalScript::onCompassButtonClicked(Ref<SceneObject>)
{
    // Hiding the button is what keeps a second press from spinning again.
    if (!spinButtonAnimator || !spinButtonAnimator->sceneObject()->isActiveSelf())
        return;
    spinButtonAnimator->sceneObject()->setActive(false);
    setActive(spinButtonText, false);
    StartCoroutine(onSpinButtonClickedCoroutine());
}

Routine Bbh01PortalScript::onSpinButtonClickedCoroutine()
{
    // The enum's value is used as an index twice. HunterBonus is 1, so the needle plays
    // "hunting_bonus" and segment 1 stays lit while 0 and 2 darken. The enum,
    // COMPASS_STOP_POS_NAMES and segmentDarkouts must therefore keep one order.
    const int chosen = static_cast<int>(bonusGame);
    play(needleAnimator, COMPASS_STOP_POS_NAMES[chosen]);
    co_yield RuxoWaitForSeconds(COMPASS_SPIN_START_SOUND_DELAY);
    Audio::play(COMPASS_SPIN_SOUND);
    co_yield RuxoWaitForSeconds(COMPASS_SPIN_SOUND_LENGTH);
    Audio::play(COMPASS_STOP_SOUND);
    co_yield RuxoWaitForSeconds(COMPASS_STOP_SOUND_DELAY);
    Audio::play(Audio::soundMap(REVEAL_BONUS_SOUND_KEY));
    co_yield RuxoWaitForSeconds(WAIT_BEFORE_DARKING_OUT_OTHERS);
    for (int i = 0; i < segmentDarkouts.count(); ++i) {
        if (i == chosen)
            continue;
        setActive(segmentDarkouts[i], true);
        Audio::play(Audio::soundMap(REVEAL_OTHERS_SOUND_KEY));
        co_yield RuxoWaitForSeconds(TIME_BETWEEN_DARK_OUTS);
    }
    // With three segments the waits from press to bonus add up to 2.5 + 0.75 + 2 * 0.25 + 1 = 4.75
    // seconds.
    co_yield RuxoWaitForSeconds(WAIT_BEFORE_BONUS_GAME_START);
    beginBonus();
}

void Bbh01PortalScript::beginBonus()
{
    const Held<BonusGameManager> manager = BonusGameManager::instance();
    // The multiplier given to beginPortal is handed over before the bonus game is created.
    manager->currentMultiplier = _multiplier;
    BonusGameManager::currentBaseGame = Ref<SlotBaseGame>(SlotBaseGame::instance());
    // The portal's end tells the manager that its bonus is over, which would forget the next one were it shown first.
    const Ref<BonusGamePresenter> presenter = presenterOfPortal();
    if (presenter)
        presenter->endPortalGame();
    // The marks from readWonBonus choose the game; an outcome with neither the challenge nor the
    // credit mark, as for free spins, falls through to "gifting".
    manager->create(_outcome->isChallenge ? "challenge" : _outcome->isCredit ? "credit" : "gifting");
    manager->show(nullptr, false);
    spinsAdded = false;
    bonusAdded = false;
}

} // namespace casino
