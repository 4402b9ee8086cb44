/*
 * Plays a wheel bonus whose result is fixed before the wheel moves. Initialisation reads the wheel
 * outcome and derives both the stop angle and the payout from it; the spin then only has to land
 * on that angle. A swipe or a click on the button can start the spin, and both routes share the
 * same start and completion handlers. Completion rolls the win label up from the carried win to
 * the total and then ends the game through the presenter. The angle must be known before the game
 * starts, because the swipe control is given it at that moment.
 */
#include "games/com01/RaiseWheel.h"

#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/outcomes/WheelOutcome.h"
#include "bonus/wheel/SwipeableWheel.h"
#include "bonus/wheel/WheelSpinner.h"
#include "core/text/CommonText.h"
#include "games/common/SceneParts.h"
#include "media/audio/Audio.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Sprite.h"
#include "slots/display/SlotUtils.h"
#include "store/CreditsEconomy.h"
#include "ui/effects/CommonEffects.h"

#include <algorithm>
#include <limits>

namespace casino {

REGISTER_COMPONENT(RaiseWheel, ChallengeGame);

namespace {

constexpr float PULSE_SPEED = 0.01f;
constexpr float PULSE_ALPHA = 0.5f;
constexpr float DISABLED_CAPTION[] = {0.5f, 0.5f, 0, 1};
constexpr float WHEEL_DECELERATION = -80;
constexpr float MUSIC_FADE_OUT = 2;
// Seconds that the finished total stays on screen before the presenter is told that the game has
// ended.
constexpr float WAIT_AFTER_ROLLUP = 1.5f;

} // namespace

void RaiseWheel::describe(Description<RaiseWheel>& type)
{
    type.field("winLabel", &RaiseWheel::winLabel)
        .field("WheelLabels", &RaiseWheel::WheelLabels)
        .field("wheelParent", &RaiseWheel::wheelParent)
        .field("wheelSprite", &RaiseWheel::wheelSprite)
        .field("spinParent", &RaiseWheel::spinParent)
        .field("spinButtonEnabled", &RaiseWheel::spinButtonEnabled)
        .field("spinButtonDisabled", &RaiseWheel::spinButtonDisabled)
        .field("spinLabel", &RaiseWheel::spinLabel)
        .field("wheelStartSpinParticles", &RaiseWheel::wheelStartSpinParticles)
        .field("particlesAroundPick", &RaiseWheel::particlesAroundPick)
        .field("duduvidPointing", &RaiseWheel::duduvidPointing)
        .field("duduvidWinning", &RaiseWheel::duduvidWinning)
        .method("spinClicked", &RaiseWheel::spinClicked);
}

void RaiseWheel::init()
{
    // The static is cleared as the object is handed to destroy, so a wheel opened later finds null
    // here instead of a reference to an object already removed.
    if (objectToDestroyOnLoad)
        destroy(std::exchange(objectToDestroyOnLoad, nullptr));
    if (const Ref<Panel> panel = spinParent ? spinParent->component<Panel>() : nullptr)
        CommonEffects::addUIPanelReduceAlphaEffect(panel, PULSE_SPEED, PULSE_ALPHA, true);
    // Shows the carried win through paidFor, the same figure that finishGame rolls up from, so the
    // label does not jump when the rollup begins.
    if (winLabel)
        winLabel->setText(
            CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(BonusGamePresenter::portalPayout), true));

    const Held<BonusGamePresenter> presenter = BonusGamePresenter::instance();
    _wheelOutcome = BonusGameManager::instance()->outcomes.valueOr(BonusGameType::CHALLENGE_BONUS).as<WheelOutcome>();
    const Shared<WheelPick> entry = _wheelOutcome ? _wheelOutcome->getNextEntry() : nullptr;
    // Leaving here keeps _didInit unset and pays only portalPayout, since there is no slice to
    // add.
    if (!entry) {
        logError("RaiseWheel - init - the raise carried no wheel outcome, so the carried win is paid as it stands.");
        presenter->currentPayout = BonusGamePresenter::portalPayout;
        presenter->gameEnded();
        return;
    }

    // Starts at the largest float so that the first label's scale replaces it. Scales of 1, 0.8
    // and 0.9 end as 0.8 for every label written. If no label is written, the list stays empty and
    // this huge value reaches no transform.
    float smallest = std::numeric_limits<float>::max();
    List<Ref<Label>> written;
    // Stops at the shorter of the two lists, so neither a surplus win nor a surplus label is
    // indexed out of range.
    for (int i = 0; i < entry->wins.count() && i < WheelLabels.count(); ++i) {
        const Ref<Label> label = WheelLabels[i];
        label->setText(CommonText::makeVertical(
            CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(entry->wins[i]->credits), false)));
        // Read after the text is set, so that any change of scale the label makes for its text is
        // taken into account.
        smallest = std::min(smallest, label->transform()->localScale().x);
        written.push_back(label);
    }
    for (const Ref<Label>& label : written)
        label->transform()->setLocalScale(Vec3(smallest, smallest, 1));

    // Slice 0 stops at 112.5 degrees and slice 3 at 3 * 45 + 112.5 = 247.5. Slice 7 gives 427.5;
    // the angle is not wrapped to a single turn.
    _angleToStop = static_cast<float>(entry->winIndex) * DEGREES_PER_SLICE + WHEEL_FINAL_ANGLE;
    // The total is settled before the spin: a carried 500 and a slice of 200 make 700. Nothing in
    // the spin changes it, and finishGame reads it back from the presenter.
    presenter->currentPayout = BonusGamePresenter::portalPayout + entry->credits;
    Audio::switchMusicKeyImmediate(BACKGROUND_MUSIC, MUSIC_FADE_OUT);
    _didInit = true;
}

void RaiseWheel::startGame()
{
    ChallengeGame::startGame();
    if (const Ref<SceneObject> wheel = wheelObject())
        wheel->addComponent<SwipeableWheel>()->init(wheel, _angleToStop, {this, &RaiseWheel::startSpinningTheWheel},
            {this, &RaiseWheel::onWheelSpinComplete}, wheelSprite);
}

void RaiseWheel::update()
{
    ChallengeGame::update();
    // Set by spinClicked alone, so this drives a button spin; a wheel started by a swipe is not
    // advanced from here.
    if (_spinScript)
        _spinScript->updateWheel();
}

Ref<SceneObject> RaiseWheel::wheelObject() const
{
    // The object that turns is the parent of wheelParent, not wheelParent itself. Callers must
    // expect null when either is absent.
    const Ref<Transform> parent = wheelParent ? wheelParent->transform()->parent() : nullptr;
    return parent ? parent->sceneObject() : nullptr;
}

void RaiseWheel::spinClicked()
{
    // The flag is raised by startSpinningTheWheel, which a swipe reaches too, so a click after a
    // swipe does nothing.
    if (spinStarted)
        return;
    // Must be assigned before startSpinningTheWheel runs, because that method tells a button spin
    // from a swipe spin by whether _spinScript is set.
    _spinScript = makeShared<WheelSpinner>(wheelObject(), _angleToStop,
        Delegate<void()>{this, &RaiseWheel::onWheelSpinComplete}, false, WHEEL_DECELERATION, 0, true, false);
    startSpinningTheWheel();
}

void RaiseWheel::startSpinningTheWheel()
{
    spinStarted = true;
    setActive(spinButtonEnabled, false);
    if (spinLabel)
        spinLabel->setColor({DISABLED_CAPTION[0], DISABLED_CAPTION[1], DISABLED_CAPTION[2], DISABLED_CAPTION[3]});
    setActive(spinButtonDisabled, true);
    setActive(wheelStartSpinParticles, true);
    // The pulse begun in init may have left the panel partly faded, so its alpha is put back to
    // full.
    if (const Ref<Panel> panel = spinParent ? spinParent->component<Panel>() : nullptr)
        panel->setAlpha(1);

    // The swipe control turns the wheel that it started, so a swipe spin keeps it and only stops further swipes; a
    // button spin takes it away, or a swipe could start a second spin.
    const Ref<SceneObject> wheel = wheelObject();
    if (const Ref<SwipeableWheel> swipe = wheel ? wheel->component<SwipeableWheel>() : nullptr) {
        swipe->enableSwipe(false);
        if (_spinScript)
            destroy(swipe);
    }
}

void RaiseWheel::onWheelSpinComplete()
{
    StartCoroutine(finishGame());
    setActive(particlesAroundPick, true);
    setActive(duduvidPointing, false);
    setActive(duduvidWinning, true);
}

Routine RaiseWheel::finishGame()
{
    const Held<BonusGamePresenter> presenter = BonusGamePresenter::instance();
    // Both ends pass through paidFor, so the label counts in the amounts the player is paid: with
    // 500 carried and 700 in total, from paidFor(500) to paidFor(700). The game may end only after
    // this and the wait below, or the total would be cut short.
    co_yield StartCoroutine(SlotUtils::rollup(BonusGamePresenter::paidFor(BonusGamePresenter::portalPayout),
        BonusGamePresenter::paidFor(presenter->currentPayout), winLabel, true, 0, true, true, "", ""));
    co_yield RuxoWaitForSeconds(WAIT_AFTER_ROLLUP);
    presenter->gameEnded();
}

} // namespace casino
