/*
 * Plays a bonus of two picking stages, each fed by its own PickemOutcome whose entries and reveals
 * are taken in order. A press closes the touch areas, takes the next entry, and then either pays
 * and reopens them or goes on to uncover what was left. The first stage can produce the outcome
 * that the second one needs. In both stages a reveal text that is inactive with alpha 0 marks a
 * spot as not yet shown. Credits won are added to the presenter's currentPayout through
 * payAndCount, and the skippable wait is renewed between the stages.
 */
#include "games/t201/Chopper.h"

#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/challenge/EndReveal.h"
#include "bonus/challenge/WinLabelCounts.h"
#include "bonus/outcomes/PickemOutcome.h"
#include "games/common/SceneParts.h"
#include "media/audio/Audio.h"
#include "media/audio/PlayingAudio.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/base/Strings.h"
#include "platform/input/TouchArea.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/buttons/ClickMessage.h"
#include "slots/data/SlotOutcome.h"
#include "store/CreditsEconomy.h"
#include "ui/touch/SkippableWait.h"

#include <limits>

namespace casino {

REGISTER_COMPONENT(Chopper, ChallengeGame);

namespace {

constexpr const char* INTRO = "atPoliceSworeTrustMe";
constexpr const char* MINI_GUN = "MiniGun";
constexpr const char* CAR_EXPLODES = "CarExplodes";
constexpr const char* REVEAL_PILOT = "T2ChaseRevealBrakkus";
constexpr const char* REVEAL_END = "T2ChaseRevealT1000";
constexpr const char* RIFLE_SHOT = "RifleShot01";
constexpr const char* CHOPPER_LOOP = "ChopperLoop";
constexpr const char* TARGET_METAL = "TargetMetal";
// shootCar treats a pick in neither of these groups as credits, so a further group needs a branch
// of its own there.
constexpr const char* ADVANCE_GROUP = "1";
constexpr const char* END_GROUP = "2";
// Together with EXPLOSION_TIME this puts 2.1 seconds between the press on a car and the reading of
// its pick.
constexpr float SHOT_TIME = 1.2f;
constexpr float EXPLOSION_TIME = 0.9f;
constexpr float WAIT_BEFORE_REVEALS = 1;
constexpr float WAIT_BEFORE_HELICOPTER = 1;
constexpr float LOOP_FADE_OUT = 0.3f;
constexpr float MUSIC_FADE_OUT = 2;

/// The sprite of a shot car, renamed to its burned look: "car_red" becomes "car_burned_red". A name that is not two
/// parts around one "_" has no burned look.
bool burn(const Ref<Sprite>& sprite)
{
    // "car_red" has two parts and is renamed. "car_burned_red" has three, so burning a sprite
    // twice changes nothing the second time.
    const List<std::string> parts = split(sprite->spriteName(), '_');
    if (parts.count() != 2)
        return false;
    sprite->setSpriteName(parts[0] + "_burned_" + parts[1]);
    sprite->markChanged();
    return true;
}

void stopChopperLoop()
{
    // The loop is looked up by its key, so no handle has to be kept between the routine that
    // starts it and those that stop it.
    if (const Ref<PlayingAudio> loop = Audio::findPlayingAudio(CHOPPER_LOOP))
        Audio::stopSound(loop, LOOP_FADE_OUT);
}

void showSpriteAtItsSize(const Ref<Sprite>& sprite, const std::string& name)
{
    sprite->setSpriteName(name);
    sprite->markChanged();
    // The size is fitted after the name is set, since the new picture may have other measures than
    // the old one.
    sprite->makePixelPerfect();
}

} // namespace

void Chopper::describe(Description<Chopper>& type)
{
    // onPickSelected, onTargetSelected and the two tint methods are private and have no caller in
    // this class; they are reached through the names registered here.
    type.field("carButtons", &Chopper::carButtons)
        .field("carRevealTexts", &Chopper::carRevealTexts)
        .field("gunShotAnimations", &Chopper::gunShotAnimations)
        .field("gunShotAnimationRoot", &Chopper::gunShotAnimationRoot)
        .field("explosionTemplates", &Chopper::explosionTemplates)
        .field("topOverlayText", &Chopper::topOverlayText)
        .field("chopperPickText", &Chopper::chopperPickText)
        .field("gunShotTemplate", &Chopper::gunShotTemplate)
        .field("heliButtons", &Chopper::heliButtons)
        .field("heliRevealTexts", &Chopper::heliRevealTexts)
        .field("bulletMarks", &Chopper::bulletMarks)
        .field("winCarLabel", &Chopper::winCarLabel)
        .field("winHeliLabel", &Chopper::winHeliLabel)
        .field("pressTintColor", &Chopper::pressTintColor)
        .field("carGame", &Chopper::carGame)
        .field("helicopterGame", &Chopper::helicopterGame)
        .field("carEndGameGamObject", &Chopper::carEndGameGamObject)
        .field("carAdvanceToBonusSceneObject", &Chopper::carAdvanceToBonusSceneObject)
        .field("heliWinsAllSceneObject", &Chopper::heliWinsAllSceneObject)
        .method("onPickSelected", &Chopper::onPickSelected)
        .method("onTargetSelected", &Chopper::onTargetSelected)
        .method("changeTint", &Chopper::changeTint)
        .method("resetTint", &Chopper::resetTint);
}

void Chopper::init()
{
    revealWait = makeShared<SkippableWait>();
    winCounts = makeShared<WinLabelCounts>();
    setActive(carGame, true);
    setActive(helicopterGame, false);
    pickemMainOutcome = BonusGameManager::instance()->outcomes.valueOr(BonusGameType::CHALLENGE).as<PickemOutcome>();
    // Alpha 0 and inactive together mean "not yet shown". The reveal routines test both, so a text
    // left visible here would be passed over later.
    for (const List<Ref<Label>>* texts : {&carRevealTexts, &heliRevealTexts}) {
        for (const Ref<Label>& text : *texts) {
            text->setAlpha(0);
            text->sceneObject()->setActive(false);
        }
    }
    Audio::play(INTRO);
    // Without an outcome there is nothing to pick from, so the bonus is closed at once and
    // _didInit is not set by this method.
    if (!pickemMainOutcome) {
        logError("Chopper - init - the bonus has no pick'em outcome, so it ends.");
        BonusGamePresenter::instance()->gameEnded();
        return;
    }
    _didInit = true;
}

// Switches both stages' buttons at once. Cars already shot stay closed when this turns the rest on
// again, because shootCar destroys their TouchArea.
void Chopper::SetCollidersTo(bool isEnabled)
{
    for (const List<Ref<SceneObject>>* buttons : {&carButtons, &heliButtons}) {
        for (const Ref<SceneObject>& button : *buttons) {
            if (const Ref<TouchArea> collider = button ? button->component<TouchArea>() : nullptr)
                collider->setEnabled(isEnabled);
        }
    }
}

void Chopper::changeTint(const Ref<SceneObject>& gameObj)
{
    if (const Ref<Sprite> sprite = gameObj->component<Sprite>())
        sprite->setColor(pressTintColor);
}

void Chopper::resetTint(const Ref<SceneObject>& gameObj)
{
    if (const Ref<Sprite> sprite = gameObj->component<Sprite>())
        sprite->setColor(releaseTintColor);
}

void Chopper::onPickSelected(const Ref<SceneObject>& button)
{
    StartCoroutine(shootCar(button));
}

// Plays one shot from press to result. The result is read only after the explosion, and the touch
// areas reopen only when the car hid credits.
Routine Chopper::shootCar(Ref<SceneObject> button)
{
    Audio::play(MINI_GUN);
    // Closed before the first wait, so that a second car cannot be shot while this routine is
    // suspended.
    SetCollidersTo(false);
    // A car is shot once: it loses its collider and its messages for good.
    if (const Ref<TouchArea> collider = button->component<TouchArea>())
        destroy(collider);
    for (const Ref<ClickMessage>& message : button->components<ClickMessage>())
        message->setEnabled(false);

    // The index ties the car to its shot animation, explosion and reveal text, so those lists must
    // keep the order of carButtons.
    const int i = carButtons.indexOf(button);
    const Ref<Sprite> sprite = button->component<Sprite>();
    if (sprite)
        sprite->setColor(pressTintColor);

    setActive(gunShotTemplate, true);
    if (gunShotAnimationRoot && gunShotAnimations.hasIndex(i))
        gunShotAnimationRoot->play(gunShotAnimations[i]);
    co_yield RuxoWaitForSeconds(SHOT_TIME);
    // Rewound before it is stopped, so the gun's clip is back at its start for the next car.
    if (gunShotAnimationRoot) {
        gunShotAnimationRoot->rewind();
        gunShotAnimationRoot->stop();
    }
    setActive(gunShotTemplate, false);
    setActive(at(explosionTemplates, i), true);
    Audio::play(CAR_EXPLODES);
    co_yield RuxoWaitForSeconds(EXPLOSION_TIME);
    // A sprite with no burned look keeps the press tint here, which still sets the shot car apart
    // from the others.
    if (sprite && burn(sprite))
        sprite->setColor(releaseTintColor);

    // The entry is the next in the outcome's order, whichever car was shot: the third shot gets
    // the third entry even if it hits the first car.
    const Shared<PickemPick> pick = pickemMainOutcome->getNextEntry();
    const Ref<Label> revealText = at(carRevealTexts, i);
    if (!pick || !revealText) {
        logError("Chopper - onPickSelected - the car has no pick, so the bonus ends.");
        BonusGamePresenter::instance()->gameEnded();
        co_return;
    }
    revealText->setAlpha(1);
    if (pick->groupId == ADVANCE_GROUP) {
        // A missing outcome is not handled here. pickemChopperOutcome then stays null, and
        // startHelicopterGame ends the bonus after the reveals.
        const Shared<SlotOutcome> heli =
            SlotOutcome::getBonusGameOutcome(BonusGameManager::currentBonusGameOutcome, pick->bonusGame, true, false);
        if (heli)
            pickemChopperOutcome = makeShared<PickemOutcome>(heli);
        placeMarker(carAdvanceToBonusSceneObject, revealText, false);
        Audio::play(REVEAL_PILOT);
        StartCoroutine(revealOtherCars(false));
    } else if (pick->groupId == END_GROUP) {
        placeMarker(carEndGameGamObject, revealText, false);
        Audio::play(REVEAL_END);
        StartCoroutine(revealOtherCars(true));
    } else {
        revealText->sceneObject()->setActive(true);
        revealText->setText(CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(pick->credits), true));
        payAndCount(pick->credits, winCarLabel);
        // Only this branch reopens the cars. After an advance or an end they stay closed while the
        // others are revealed.
        SetCollidersTo(true);
    }
}

// Puts a copy of the marker where the text stands, so one template can serve several spots. The
// marker itself may be null; the text is still marked as shown.
void Chopper::placeMarker(const Ref<SceneObject>& marker, const Ref<Label>& revealText, bool greyed)
{
    if (marker) {
        const Ref<SceneObject> copy = instantiate(marker);
        copy->transform()->setParent(revealText->transform()->parent(), Keep::Local);
        copy->setActive(true);
        const Vec3 at = revealText->transform()->localPosition();
        // Only x and y are taken from the text; z is set to 0.
        copy->transform()->setLocalPosition(Vec3(at.x, at.y, 0));
        if (const Ref<Sprite> sprite = copy->componentInChildren<Sprite>()) {
            sprite->makePixelPerfect();
            if (greyed)
                EndReveal::greyOut(sprite);
        }
    }
    revealText->setText("");
    // Activated though empty, because an active text tells revealOtherCars that this spot is done.
    revealText->sceneObject()->setActive(true);
}

// Adds unconverted credits to the payout and passes the label converted values. With 500 won so
// far and 200 more, currentPayout becomes 700 and the label counts from paidFor(500) to
// paidFor(700).
void Chopper::payAndCount(int64_t credits, const Ref<Label>& label)
{
    const Held<BonusGamePresenter> presenter = BonusGamePresenter::instance();
    // Read before the addition, as the count has to start from the old total.
    const int64_t before = presenter->currentPayout;
    presenter->currentPayout += credits;
    StartCoroutine(winCounts->count(
        label, BonusGamePresenter::paidFor(before), BonusGamePresenter::paidFor(presenter->currentPayout)));
}

// Uncovers the cars that were not shot, then ends the bonus or opens the second stage. Nothing is
// paid here.
Routine Chopper::revealOtherCars(bool endGame)
{
    setActive(topOverlayText, false);
    co_yield RuxoWaitForSeconds(WAIT_BEFORE_REVEALS);
    for (int i = 0; i < carRevealTexts.count(); ++i) {
        const Ref<Label> text = carRevealTexts[i];
        // Spots already shown are passed over without using up a reveal or a pause: with five
        // texts and two cars shot, three reveals are taken.
        if (text->sceneObject()->isActiveSelf() || text->alpha() != 0)
            continue;
        text->sceneObject()->setActive(true);
        text->setAlpha(1);
        const Shared<PickemPick> reveal = pickemMainOutcome->getNextReveal();
        if (reveal && reveal->credits > 0) {
            text->setText(CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(reveal->credits), true));
            EndReveal::greyOut(text);
        } else if (reveal && (reveal->groupId == ADVANCE_GROUP || reveal->groupId == END_GROUP)) {
            placeMarker(
                reveal->groupId == ADVANCE_GROUP ? carAdvanceToBonusSceneObject : carEndGameGamObject, text, true);
        }
        // Once the player skips, the remaining cars are uncovered without a pause between them.
        if (!revealWait->isSkipping)
            co_yield StartCoroutine(EndReveal::step(revealWait, RIFLE_SHOT, TIME_BETWEEN_REVEALS));
    }
    if (endGame) {
        BonusGamePresenter::instance()->gameEnded();
        co_return;
    }
    StartCoroutine(startHelicopterGame());
}

// Swaps the stages and opens the targets. The winnings of the first stage carry over, as
// currentPayout is not reset.
Routine Chopper::startHelicopterGame()
{
    // A new wait, so that a skip during the car reveals does not also rush the target reveals.
    revealWait = makeShared<SkippableWait>();
    // An infinite length keeps the sound going until stopChopperLoop is called.
    Audio::play(CHOPPER_LOOP, 1, 0, 0, std::numeric_limits<float>::infinity());
    co_yield RuxoWaitForSeconds(WAIT_BEFORE_HELICOPTER);
    setActive(carGame, false);
    setActive(helicopterGame, true);
    if (!pickemChopperOutcome) {
        logError("Chopper - startHelicopterGame - the chase leads to no helicopter outcome, so the bonus ends.");
        stopChopperLoop();
        BonusGamePresenter::instance()->gameEnded();
        co_return;
    }
    // Reopens what the last shot at a car had closed; without it no target could be pressed.
    SetCollidersTo(true);
    if (winHeliLabel)
        winHeliLabel->setText(CreditsEconomy::convertCredits(
            BonusGamePresenter::paidFor(BonusGamePresenter::instance()->currentPayout), true));
}

void Chopper::onTargetSelected(const Ref<SceneObject>& button)
{
    setActive(chopperPickText, false);
    // Not reopened by this method: one target is shot, and the rest are only revealed.
    SetCollidersTo(false);
    const int i = heliButtons.indexOf(button);
    if (const Ref<TouchArea> collider = button->component<TouchArea>())
        collider->setEnabled(false);

    const Shared<PickemPick> pick = pickemChopperOutcome ? pickemChopperOutcome->getNextEntry() : nullptr;
    const Ref<Label> text = at(heliRevealTexts, i);
    if (!pick || !text) {
        logError("Chopper - onTargetSelected - the target has no pick, so the bonus ends.");
        BonusGamePresenter::instance()->gameEnded();
        return;
    }
    // Set for the pilot too, whose text is then made inactive. The alpha of 1 is what makes
    // revealOtherTargets pass over this spot.
    text->setAlpha(1);
    if (pick->isCollectAll) {
        Audio::play(REVEAL_PILOT);
        // Must be set before revealOtherTargets runs, as that routine decides by it whether the
        // other targets pay.
        heliCollectAll = true;
        text->setText("");
        text->sceneObject()->setActive(false);
        if (const Ref<Sprite> sprite = button->component<Sprite>())
            showSpriteAtItsSize(sprite, brakkusSprite);
    } else {
        Audio::play(TARGET_METAL);
        setActive(at(bulletMarks, i), true);
        button->setActive(false);
        text->sceneObject()->setActive(true);
        text->setText(CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(pick->credits), true));
        payAndCount(pick->credits, winHeliLabel);
    }
    StartCoroutine(revealOtherTargets());
}

// Uncovers the targets that were not shot and closes the bonus. After a pilot pick it also pays
// them, so gameEnded comes only after the last one has been added.
Routine Chopper::revealOtherTargets()
{
    co_yield RuxoWaitForSeconds(WAIT_BEFORE_REVEALS);
    for (int i = 0; i < heliButtons.count(); ++i) {
        const Ref<Label> text = at(heliRevealTexts, i);
        if (text && !text->sceneObject()->isActiveSelf() && text->alpha() == 0) {
            text->sceneObject()->setActive(true);
            EndReveal::greyOut(text);
            const Shared<PickemPick> reveal = pickemChopperOutcome->getNextReveal();
            const Ref<SceneObject> target = heliButtons[i];
            // The pilot among the unshot targets is shown by changing the target's own sprite, so
            // its text is hidden again and the target stays.
            if (reveal && reveal->isCollectAll) {
                if (const Ref<Sprite> sprite = target->component<Sprite>()) {
                    showSpriteAtItsSize(sprite, brakkusSprite);
                    EndReveal::greyOut(sprite);
                }
                text->sceneObject()->setActive(false);
            } else if (reveal) {
                // With the pilot shot and reveals of 100 and 200 left, the payout grows by 300.
                // After a credit pick the same amounts are shown but not added.
                if (heliCollectAll)
                    payAndCount(reveal->credits, winHeliLabel);
                text->setText(CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(reveal->credits), true));
                // The credits take the place of the target, which is hidden on the next line.
                text->transform()->setPosition(target->transform()->position());
                target->setActive(false);
            }
        }
        // The shot target costs its step too.
        if (!revealWait->isSkipping)
            co_yield StartCoroutine(EndReveal::step(revealWait, RIFLE_SHOT, TIME_BETWEEN_REVEALS));
    }
    stopChopperLoop();
    BonusGamePresenter::instance()->gameEnded();
    Audio::stopMusic(MUSIC_FADE_OUT);
}

} // namespace casino
