/*
 * Runs a trip through cities, with one wheel entry to a city. A touch on the globe fades the city
 * in, stamps it and opens the landmarks; a touch on a landmark leads to stopAnimationEffect, which
 * shows credits or a multiplier. revealRemainingPicks then turns the other landmarks over, fetches
 * the next entry and goes on to activateWorld, or to endGame when there is none. The steps share
 * _wheelPick, the entry in play, and the running multiplier. Tween completions, delayed calls and
 * coroutines chain them, so their order matters.
 */
#include "games/wow01/EarthBonus.h"

#include "app/player/SlotsPlayer.h"
#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/outcomes/WheelOutcome.h"
#include "bonus/outcomes/WheelPick.h"
#include "core/scene/CommonSceneObject.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/input/TouchArea.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenOptions.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/TextureWidget.h"
#include "services/identity/SocialMember.h"
#include "slots/display/SlotUtils.h"
#include "store/CreditsEconomy.h"
#include "ui/touch/SkippableWait.h"

#include <algorithm>
#include <utility>

namespace casino {

REGISTER_COMPONENT(EarthBonus, ChallengeGame);

namespace {

// From the touch on the globe, the fade starts at 1 second and ends at 1.5, and the landmarks open
// at about 2.
constexpr float CITY_DELAY = 1;
constexpr float CITY_FADE = 0.5f;
constexpr float PICKS_DELAY = 0.5f;
constexpr float REMOVE_SYMBOL_WAIT = 0.75f;
constexpr float AFTER_SYMBOL_WAIT = 0.5f;
constexpr float MULTIPLIER_FLIGHT = 1;
constexpr Vec3 MULTIPLIER_LANDING{519, -185, 0};
constexpr float STAMP_DROP = 0.5f;
// Local heights: the stamp moves to 425 when a multiplier is found, and on to 1025 afterwards.
constexpr float STAMP_SHOWN_Y = 425;
constexpr float STAMP_GONE_Y = 1025;
constexpr float GLOW_STEP = 0.01f;
// A city's reveals end when revealIndex reaches this number, so it has to agree with the number of
// landmarks and of entries in wins.
constexpr int LANDMARKS = 5;
constexpr Color GREY{0.5f, 0.5f, 0.5f, 1};
constexpr Color BLACK{0, 0, 0, 1};

// These helpers pass over an empty reference, so a sprite or label that the scene leaves
// unassigned does not stop the game.
void setAlpha(const Ref<Sprite>& sprite, float alpha)
{
    if (sprite)
        sprite->setAlpha(alpha);
}

void setAlpha(const Ref<Label>& label, float alpha)
{
    if (label)
        label->setAlpha(alpha);
}

void setText(const Ref<Label>& label, const std::string& text)
{
    if (label)
        label->setText(text);
}

std::string multiplierSprite(int multiplier)
{
    // A multiplier of 3 gives "Multiplier_3x_M".
    return "Multiplier_" + std::to_string(multiplier) + "x_M";
}

/// Every collider of the object's tree, inactive children too.
void setTouchable(const Ref<SceneObject>& object, bool touchable)
{
    if (!object)
        return;
    for (const Ref<TouchArea>& area : object->componentsInChildren<TouchArea>(Include::Inactive))
        area->setEnabled(touchable);
}

} // namespace

void EarthBonus::describe(Description<EarthBonus>& type)
{
    // callAfter asks for activateAllPicks, activateWorld and endGame by these same strings, so a
    // rename has to be made in both places.
    type.field("wheelButton", &EarthBonus::wheelButton)
        .field("pickemObjects", &EarthBonus::pickemObjects)
        .field("revealTexts", &EarthBonus::revealTexts)
        .field("revealMultipliers", &EarthBonus::revealMultipliers)
        .field("stamps", &EarthBonus::stamps)
        .field("glows", &EarthBonus::glows)
        .field("currentMultiplier", &EarthBonus::currentMultiplier)
        .field("spinText", &EarthBonus::spinText)
        .field("travelGlobe", &EarthBonus::travelGlobe)
        .field("stamp", &EarthBonus::stamp)
        .field("winAmount", &EarthBonus::winAmount)
        .field("instructionalText", &EarthBonus::instructionalText)
        .field("clickAnimationTemplate", &EarthBonus::clickAnimationTemplate)
        .field("profilePictureParent", &EarthBonus::profilePictureParent)
        .field("worldSpinAnimation", &EarthBonus::worldSpinAnimation)
        .method("worldClicked", &EarthBonus::worldClicked)
        .method("pickClicked", &EarthBonus::pickClicked)
        .method("revealCity", &EarthBonus::revealCity)
        .method("showStamp", &EarthBonus::showStamp)
        .method("activateAllPicks", &EarthBonus::activateAllPicks)
        .method("activateWorld", &EarthBonus::activateWorld)
        .method("endGame", &EarthBonus::endGame)
        .method("moveStampAway", &EarthBonus::moveStampAway);
}

void EarthBonus::init()
{
    revealWait = makeShared<SkippableWait>();
    _wheelOutcome = BonusGameManager::instance()->outcomes.valueOr(BonusGameType::CHALLENGE).as<WheelOutcome>();
    // Things are hidden by alpha, and later steps read it back: showStamp looks for a stamp at 0,
    // and revealRemainingPicks for a landmark at 1.
    for (const Ref<Sprite>& sprite : stamps)
        setAlpha(sprite, 0);
    for (const Ref<Sprite>& sprite : pickemObjects)
        setAlpha(sprite, 0);
    for (const Ref<Label>& label : revealTexts)
        setAlpha(label, 0);
    for (const Ref<Sprite>& sprite : revealMultipliers)
        setAlpha(sprite, 0);
    for (const Ref<Sprite>& sprite : glows)
        setAlpha(sprite, 0);
    setPicksTouchable(false);

    const Ref<TextureWidget> picture =
        profilePictureParent ? profilePictureParent->component<TextureWidget>() : nullptr;
    const Shared<SocialMember> member = SlotsPlayer::instance()->socialMember;
    // Tested once, at the start. If the image is not ready by then, the picture keeps the texture
    // it has.
    if (picture && member && member->isImageReady())
        picture->setMainTexture(member->image());

    // The first city's entry. Without one the bonus ends below before _didInit is set, so update
    // leaves the glows alone.
    _wheelPick = _wheelOutcome ? _wheelOutcome->getNextEntry() : nullptr;
    setAlpha(travelGlobe, 0);
    if (!_wheelPick) {
        logError("EarthBonus - init - the bonus has no wheel outcome of cities, so it ends.");
        BonusGamePresenter::instance()->gameEnded();
        return;
    }
    _didInit = true;
}

void EarthBonus::update()
{
    ChallengeGame::update();
    // The first glow stands for them all, because showGlows switches them together.
    if (!_didInit || glows.empty() || !glows.front() || !glows.front()->sceneObject()->isActive())
        return;
    // One direction for all glows, which the first to reach an end turns at once.
    for (const Ref<Sprite>& glow : glows) {
        if (!glow)
            continue;
        // The step is taken per update, not per second: at 0.01, a fade from full to nothing takes
        // about 100 updates.
        glow->setAlpha(glow->alpha() + (glowIncreasing ? GLOW_STEP : -GLOW_STEP));
        if (glow->alpha() >= 1)
            glowIncreasing = false;
        else if (glow->alpha() <= 0)
            glowIncreasing = true;
    }
}

std::string EarthBonus::city() const
{
    // An index past the end stays with the last city, so a trip with more entries than names still
    // has a picture to show. The list must not be empty.
    return allLocations.hasIndex(locationIndex) ? allLocations[locationIndex] : allLocations.back();
}

int64_t EarthBonus::pickCredits(const WheelPick& pick) const
{
    // The carried value counts extra times: 0 leaves the credits as they are, and 500 credits with
    // a carried 2 become 1500.
    return pick.credits * (BonusGamePresenter::carryoverMultiplier + 1);
}

void EarthBonus::setPicksTouchable(bool touchable)
{
    for (const Ref<Sprite>& landmark : pickemObjects) {
        if (landmark)
            setTouchable(landmark->sceneObject(), touchable);
    }
}

void EarthBonus::showGlows(bool shown)
{
    for (const Ref<Sprite>& glow : glows) {
        if (!glow)
            continue;
        glow->sceneObject()->setActive(shown);
        glow->setAlpha(shown ? 1 : 0);
    }
}

void EarthBonus::worldClicked()
{
    if (!wheelButton)
        return;
    // Touch is cut off before the spin starts, so that a second touch cannot start the same city
    // again.
    setTouchable(wheelButton->sceneObject(), false);
    if (spinText)
        spinText->sceneObject()->setActive(false);
    wheelButton->sceneObject()->setActive(false);
    if (worldSpinAnimation)
        worldSpinAnimation->play();
    // The picture is changed while the globe is still at alpha 0, so the new city is first seen as
    // it fades in.
    if (travelGlobe)
        travelGlobe->setSpriteName("Globe_" + city() + "_M");
    Tween::value(sceneObject(), 0.0f, 1.0f, Delegate<void(float)>{this, &EarthBonus::revealCity},
        {.time = CITY_FADE, .delay = CITY_DELAY, .onComplete = {this, &EarthBonus::showStamp}});
    Audio::play("ATG_spin_globe");
}

void EarthBonus::revealCity(float alpha)
{
    setAlpha(travelGlobe, alpha);
}

void EarthBonus::showStamp()
{
    if (worldSpinAnimation)
        worldSpinAnimation->stop();
    // The first stamp still at 0 is shown and the search stops, which adds one stamp a city.
    // Nothing hides them again after init, so they record the cities visited.
    for (const Ref<Sprite>& cityStamp : stamps) {
        if (cityStamp && cityStamp->alpha() == 0) {
            cityStamp->setAlpha(1);
            break;
        }
    }
    Audio::play("ATG_Globe_Stop");
    callAfter(PICKS_DELAY, "activateAllPicks");
}

void EarthBonus::activateAllPicks()
{
    // With five cities, index 4 is the last and asks for the final pick.
    const bool lastCity = locationIndex == allLocations.count() - 1;
    setText(instructionalText, Localize::text(lastCity ? "final_pick" : "click_landmark"));
    // Opened again for this city, before the landmarks take touches; pickClicked closes it on the
    // first touch.
    pickClickedLock = false;
    for (const Ref<Sprite>& landmark : pickemObjects) {
        if (!landmark)
            continue;
        landmark->setSpriteName("Pick_" + city() + "_M");
        // Full alpha also marks the landmark as not yet turned, which is what revealRemainingPicks
        // goes by.
        landmark->setAlpha(1);
        setTouchable(landmark->sceneObject(), true);
    }
    showGlows(true);
}

void EarthBonus::pickClicked(const Ref<SceneObject>& button)
{
    // exchange returns the old value while setting the lock, so the first touch goes on and later
    // ones return, even if they arrive before the touch areas are off.
    if (std::exchange(pickClickedLock, true))
        return;
    setPicksTouchable(false);
    Audio::play("ATG_Landmark_Clicked");
    Ref<SceneObject> effect;
    if (clickAnimationTemplate && button) {
        effect = instantiate(clickAnimationTemplate, button->transform()->parent());
        // The effect takes the place of the button's "pick" child. Without such a child it stays
        // where it was created.
        if (const Ref<SceneObject> place = CommonSceneObject::findChild(button, "pick", true)) {
            effect->transform()->setPosition(place->transform()->position());
            effect->transform()->setRotation(place->transform()->rotation());
        }
    }
    // The routine runs by itself from here. It accepts an empty effect, so a pick without a click
    // animation still shows its result.
    StartCoroutine(stopAnimationEffect(effect, button, REMOVE_SYMBOL_WAIT, AFTER_SYMBOL_WAIT));
    showGlows(false);
}

Routine EarthBonus::stopAnimationEffect(Ref<SceneObject> animationEffectObject, Ref<SceneObject> button,
    float timeToWaitToRemoveSymbol, float timeToWaitAfterSymbol)
{
    co_yield RuxoWaitForSeconds(timeToWaitToRemoveSymbol);
    if (animationEffectObject)
        destroy(animationEffectObject);

    const Ref<Sprite> landmark = button ? button->component<Sprite>() : nullptr;
    // The landmark's index also chooses the text or multiplier picture to show. max keeps it from
    // going below 0 when the landmark is not in the list.
    selectedIndex = std::max(pickemObjects.indexOf(landmark), 0);
    const int64_t credits = pickCredits(*_wheelPick);
    // At alpha 0 the picked landmark is passed over when the remaining ones are turned.
    setAlpha(landmark, 0);

    // An entry with credits takes this branch even if it has a multiplier too. An entry with
    // neither just waits and goes on to the reveals.
    if (_wheelPick->credits != 0) {
        const Ref<Label> text = revealTexts.hasIndex(selectedIndex) ? revealTexts[selectedIndex] : nullptr;
        setAlpha(text, 1);
        setText(text, CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(credits)));
        setText(winAmount, CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(credits)));
        // With 100 credits, a carried multiplier of 1 and a trip multiplier of 3, credits is 200
        // and the payout 600.
        finalPayout = credits * multiplier;
        if (currentMultiplier) {
            Tween::moveTo(
                currentMultiplier->sceneObject(), MULTIPLIER_LANDING, {.time = MULTIPLIER_FLIGHT, .local = true});
        }
        // As long as the flight, so that beginFinalRollup hides the multiplier when it lands and
        // not on its way.
        co_yield RuxoWaitForSeconds(MULTIPLIER_FLIGHT);
        beginFinalRollup();
    } else if (_wheelPick->multiplier != 0) {
        const int found = _wheelPick->multiplier;
        const Ref<Sprite> picture =
            revealMultipliers.hasIndex(selectedIndex) ? revealMultipliers[selectedIndex] : nullptr;
        if (picture) {
            picture->setSpriteName(multiplierSprite(found));
            picture->setAlpha(1);
        }
        // Found multipliers add up and do not multiply: a running 2 and a found 3 make 5.
        multiplier += found;
        setText(instructionalText, Localize::text("found_{0}x_multiplier", found));
        if (stamp) {
            const Vec3 at = stamp->transform()->localPosition();
            // The height alone changes. The multiplier shown on screen is updated by
            // moveStampAway, when the stamp has arrived.
            Tween::moveTo(stamp, Vec3{at.x, STAMP_SHOWN_Y, at.z},
                {.time = STAMP_DROP, .local = true, .onComplete = {this, &EarthBonus::moveStampAway}});
        }
        Audio::play("ATG_Landmark_Reveal");
    }
    co_yield RuxoWaitForSeconds(timeToWaitAfterSymbol);
    StartCoroutine(revealRemainingPicks());
}

void EarthBonus::beginFinalRollup()
{
    if (currentMultiplier)
        currentMultiplier->sceneObject()->setActive(false);
    Audio::play("ATG_multiply_credit");
    // The count starts from the city's own credits, before any carried-over multiplier.
    StartCoroutine(SlotUtils::rollup(
        BonusGamePresenter::paidFor(_wheelPick->credits), BonusGamePresenter::paidFor(finalPayout), winAmount));
    // The trip's win is stored alone here, while currentPayout also includes the portal's: 1000
    // from the wheel and 600 from the trip make 1600. Both are set at once, without waiting for
    // the count on screen.
    BonusGamePresenter::secondBonusGamePayout = finalPayout;
    BonusGamePresenter::instance()->currentPayout = BonusGamePresenter::portalPayout + finalPayout;
    // The meter counts the trip alone; the wheel's slice that started it is paid with it, so the line under the
    // landmarks says what the two come to.
    if (BonusGamePresenter::portalPayout > 0) {
        setText(instructionalText,
            Localize::text("trip_and_wheel_{0}_{1}",
                CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(BonusGamePresenter::portalPayout)),
                CreditsEconomy::convertCredits(
                    BonusGamePresenter::paidFor(BonusGamePresenter::instance()->currentPayout))));
    }
    Audio::play("ATG_Credits");
}

void EarthBonus::moveStampAway()
{
    // The total already includes the new find, because stopAnimationEffect added it before the
    // stamp began to move.
    if (currentMultiplier)
        currentMultiplier->setSpriteName(multiplierSprite(multiplier));
    if (stamp) {
        const Vec3 at = stamp->transform()->localPosition();
        Tween::moveTo(stamp, Vec3{at.x, STAMP_GONE_Y, at.z}, {.time = STAMP_DROP, .local = true});
    }
    Audio::play("RomePointerArrives");
}

Routine EarthBonus::revealRemainingPicks()
{
    // Turns one landmark over in a call and then starts itself again. This reference belongs to
    // the current _wheelPick, so it must not be used after the next entry replaces it below.
    const List<Shared<WheelPick>>& wins = _wheelPick->wins;
    // The player's own result has been shown already. With winIndex 2 the calls show entries 0, 1,
    // 3 and 4. With winIndex 4 a fifth call finds no landmark left and just steps past it.
    if (revealIndex == _wheelPick->winIndex)
        ++revealIndex;
    // The sound is left out while the player skips, when the reveals follow each other quickly.
    if (!revealWait->isSkipping)
        Audio::play("ATG_Landmark_Miss");
    for (int i = 0; i < pickemObjects.count(); ++i) {
        const Ref<Sprite>& landmark = pickemObjects[i];
        // Anything but full alpha means that the landmark has been picked or turned already.
        if (!landmark || landmark->alpha() != 1)
            continue;
        landmark->setAlpha(0);
        if (wins.hasIndex(revealIndex)) {
            const WheelPick& result = *wins[revealIndex];
            if (result.credits != 0) {
                if (const Ref<Label> text = revealTexts.hasIndex(i) ? revealTexts[i] : nullptr) {
                    text->setColor(GREY);
                    // Shown with the carried multiplier but without the trip's own, so it matches
                    // what the picked landmark shows at first.
                    text->setText(CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(pickCredits(result))));
                }
            } else if (const Ref<Sprite> picture = revealMultipliers.hasIndex(i) ? revealMultipliers[i] : nullptr) {
                picture->setColor(BLACK);
                picture->setSpriteName(multiplierSprite(result.multiplier));
            }
        }
        // Moves on even when wins has no such entry, so a short list still lets the city finish.
        ++revealIndex;
        break;
    }
    co_yield StartCoroutine(revealWait->wait(REVEAL_WAIT_TIME));
    if (revealIndex >= LANDMARKS) {
        // Set back for the next city, whose entries are counted from 0 again.
        revealIndex = 0;
        _wheelPick = _wheelOutcome->getNextEntry();
        // The entry just fetched decides the way: another city if there is one, the end of the
        // bonus if not.
        callAfter(PICKS_DELAY, _wheelPick ? "activateWorld" : "endGame");
        co_return;
    }
    StartCoroutine(revealRemainingPicks());
}

void EarthBonus::activateWorld()
{
    // One wait object serves the whole trip, so it is reset before the next city's reveals use it.
    revealWait->reset();
    setText(instructionalText, Localize::text("click_globe_mobile"));
    setAlpha(travelGlobe, 0);
    if (wheelButton)
        wheelButton->sceneObject()->setActive(true);
    if (spinText)
        spinText->sceneObject()->setActive(true);
    // Moved on before the globe takes touches again, because worldClicked and activateAllPicks
    // choose their pictures by this index.
    ++locationIndex;
    if (wheelButton)
        setTouchable(wheelButton->sceneObject(), true);
    // The landmarks, texts and multipliers of the last city are cleared here, and the stamps are
    // left as they are.
    for (const Ref<Sprite>& landmark : pickemObjects)
        setAlpha(landmark, 0);
    setPicksTouchable(false);
    for (const Ref<Label>& label : revealTexts)
        setAlpha(label, 0);
    for (const Ref<Sprite>& sprite : revealMultipliers)
        setAlpha(sprite, 0);
}

void EarthBonus::endGame()
{
    // The payout was stored by beginFinalRollup when credits were found, so nothing is added here.
    BonusGamePresenter::instance()->gameEnded();
}

} // namespace casino
