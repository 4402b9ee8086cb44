/*
 * Runs a pick bonus in which credits pay at a growing multiplier, characters raise it and the
 * wrath ends the game. init takes the first pick in advance; pickSelected accepts a tap and
 * revealSinglePick opens the item and branches on kindOf. Credits and characters finish in
 * completePick, which takes the next pick and opens the board again, while the wrath goes through
 * revealAllPicks to endTheGame. canAnimate is the gate between picks, and pick and localMultiplier
 * must stay unchanged until the running sequence has finished with them.
 */
#include "games/osa05/osa05Pickem.h"

#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/outcomes/PickemOutcome.h"
#include "core/scene/CommonSceneObject.h"
#include "games/common/SceneParts.h"
#include "media/audio/Audio.h"
#include "media/audio/AudioInfo.h"
#include "media/audio/PlayingAudio.h"
#include "media/text/Localize.h"
#include "media/text/styles/UILabelStyle.h"
#include "media/text/styles/UILabelStyler.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/engine/Random.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "slots/display/SlotUtils.h"
#include "store/CreditsEconomy.h"
#include "ui/touch/SkippableWait.h"

#include <limits>

namespace casino {

REGISTER_COMPONENT(osa05Pickem, ChallengeGame);

namespace {

constexpr int ITEM_COUNT = 14;
constexpr float REVEAL_WAIT = 0.5f;
constexpr float PICK_ME_TIME = 0.75f;
constexpr float INTRO_TIME = 5.5f;
constexpr float FLIGHT_TIME = 1;
// Divides the wait for a spoken line, so what follows comes in before the line is over: a 3-second
// line is waited on for 2 seconds.
constexpr float LINE_SPEED_UP = 1.5f;
constexpr float SPARKLE_TIME = 0.5f;
constexpr float WRATH_LINE_TIME = 3.5f;
constexpr float LOOP_FADE_OUT = 0.3f;
constexpr float REVEAL_OPEN_TIME = 0.15f;
constexpr float REVEAL_START_WAIT = 1;
constexpr float REVEAL_END_WAIT = 1;
// The group id that separates characters and the wrath from plain credits in kindOf.
constexpr const char* FIGHT = "FIGHT";

void show(const Ref<SceneObject>& object, bool shown)
{
    if (object)
        object->setActive(shown);
}

// Passes null through, so the result can go straight to show, which ignores null.
Ref<SceneObject> objectOf(const Ref<Sprite>& sprite)
{
    return sprite ? sprite->sceneObject() : nullptr;
}

} // namespace

void osa05Pickem::describe(Description<osa05Pickem>& type)
{
    type.field("colliderObjects", &osa05Pickem::colliderObjects)
        .field("pickemAnimators", &osa05Pickem::pickemAnimators)
        .field("revealAnimations", &osa05Pickem::revealAnimations)
        .field("gameOverAnimations", &osa05Pickem::gameOverAnimations)
        .field("revealSprites", &osa05Pickem::revealSprites)
        .field("revealTexts", &osa05Pickem::revealTexts)
        .field("cardDissapearSparkle", &osa05Pickem::cardDissapearSparkle)
        .field("multiplierText", &osa05Pickem::multiplierText)
        .field("multiplierBox", &osa05Pickem::multiplierBox)
        .field("wizardHead", &osa05Pickem::wizardHead)
        .field("wizardEffects", &osa05Pickem::wizardEffects)
        .field("fireballTrail", &osa05Pickem::fireballTrail)
        .field("fireballExplosion", &osa05Pickem::fireballExplosion)
        .field("winAmountLabel", &osa05Pickem::winAmountLabel)
        .field("bannerText", &osa05Pickem::bannerText)
        .field("grayedOutRevealStyle", &osa05Pickem::grayedOutRevealStyle)
        .field("gameOverTextAnimation", &osa05Pickem::gameOverTextAnimation)
        .method("pickSelected", &osa05Pickem::pickSelected);
}

// Takes the running multiplier, not the pick's own. Values outside 2 to 5 give an empty name,
// which callers have to handle.
std::string osa05Pickem::characterSprite(int64_t multiplier)
{
    switch (multiplier) {
    case 2:
        return "Heart_Icon";
    case 3:
        return "Diploma_Icon";
    case 4:
        return "Medal_Icon";
    case 5:
        return "Slippers_Icon";
    default:
        return {};
    }
}

// Unlike characterSprite, this has an answer for any value: what is not 2, 3 or 4 gets the default
// line.
std::string osa05Pickem::firstLine(int64_t multiplier)
{
    switch (multiplier) {
    case 2:
        return TINMAN_VO_1;
    case 3:
        return SCARECROW_VO_1;
    case 4:
        return LION_VO_1;
    default:
        return DOROTHY_VO_1;
    }
}

std::string osa05Pickem::awardLine(int64_t multiplier)
{
    switch (multiplier) {
    case 2:
        return TINMAN_VO_2;
    case 3:
        return SCARECROW_VO_2;
    case 4:
        return LION_VO_2;
    default:
        return DOROTHY_VO_2;
    }
}

// Credits need a non-zero amount outside the FIGHT group, and a character needs that group and a
// non-zero multiplier. The rest is the wrath, including a FIGHT pick with credits but multiplier
// 0, whose credits are then not paid.
osa05Pickem::Kind osa05Pickem::kindOf(const PickemPick& pick)
{
    if (pick.credits != 0 && pick.groupId != FIGHT)
        return Kind::Credits;
    if (pick.groupId == FIGHT && pick.multiplier != 0)
        return Kind::Character;
    return Kind::Wrath;
}

// Starts sounds, intro and pick-me repeater before looking for the outcome, so they are already
// running if it is missing.
void osa05Pickem::init()
{
    revealWait = makeShared<SkippableWait>();
    for (const Ref<Sprite>& sprite : revealSprites)
        show(objectOf(sprite), false);
    bgLoop = Audio::play(BONUS_BG, 1, 0, 0, std::numeric_limits<float>::infinity());
    ambientLoop = Audio::play(SMOKE_BG, 1, 0, 0, std::numeric_limits<float>::infinity());
    if (bannerText)
        bannerText->setText(Localize::text(PICK_ITEM_LOC));
    StartCoroutine(beginBeginningWizard());
    pickemRepeater.emplace(
        MIN_TIME_ANIM, MAX_TIME_ANIM, CoroutineRepeater::CoroutineCallback(this, &osa05Pickem::animCallback));
    pickemOutcome = BonusGameManager::instance()->outcomes.valueOr(BonusGameType::CHALLENGE).as<PickemOutcome>();
    // Ends the bonus rather than leave the player at a board that cannot answer. _didInit stays
    // false, so taps are ignored.
    if (!pickemOutcome) {
        logError("osa05Pickem - init - the bonus has no pick'em outcome, so it ends.");
        gameEnded = true;
        endTheGame();
        return;
    }
    // Each pick is fetched one step ahead: here for the first tap, in completePick for the later
    // ones.
    pick = pickemOutcome->getNextEntry();
    _didInit = true;
}

// The pick-me runs only while the game waits for a pick, so it does not start during a reveal.
void osa05Pickem::update()
{
    ChallengeGame::update();
    if (!gameEnded && canAnimate && _didInit && pickemRepeater)
        pickemRepeater->update();
}

Routine osa05Pickem::beginBeginningWizard()
{
    Audio::play(INTRO_VO);
    playHead(WIZARD_HEAD_ANIM);
    co_yield RuxoWaitForSeconds(INTRO_TIME);
    playHead(WIZARD_HEAD_IDLE_ANIM);
}

// Swaps a random closed item for its pick-me animation. The item is made transparent rather than
// switched off, and comes back after the wait. If it is picked meanwhile, revealSinglePick has
// already set the same two states that are set again at the end.
Routine osa05Pickem::animCallback()
{
    const int index = Random::range(0, ITEM_COUNT);
    if (!canAnimate || gameEnded || isRevealed(index) || !revealTexts.hasIndex(index))
        co_return;
    CommonSceneObject::alphaSceneObject(at(revealAnimations, index), 0);
    show(at(pickemAnimators, index), true);
    Audio::play(PICK_ME);
    co_yield RuxoWaitForSeconds(PICK_ME_TIME);
    show(at(pickemAnimators, index), false);
    CommonSceneObject::alphaSceneObject(at(revealAnimations, index), 1);
}

// Turns a tapped collider into an item index; an object that is not in the list gives a negative
// index and is ignored.
void osa05Pickem::pickSelected(const Ref<SceneObject>& icon)
{
    const int index = colliderObjects.indexOf(icon);
    // The colliders are off during a reveal; a pick counts only while the game waits for one.
    if (index < 0 || !canAnimate || gameEnded || isRevealed(index) || !_didInit)
        return;
    if (bannerText)
        bannerText->setText("");
    StartCoroutine(revealSinglePick(index));
    // Stays false until completePick, so a second tap cannot start another reveal on the same
    // pick.
    canAnimate = false;
}

Routine osa05Pickem::revealSinglePick(int arrayIndex)
{
    // completePick may have stored null when the outcome ran out. The bonus then ends on this tap
    // with what has been won so far.
    if (!pick) {
        logError("osa05Pickem - revealSinglePick - the outcome has no pick left, so the bonus ends.");
        gameEnded = true;
        endTheGame();
        co_return;
    }
    // Undoes a pick-me that may still be running on this item, which would have left it
    // transparent.
    show(at(pickemAnimators, arrayIndex), false);
    const Ref<SceneObject> item = at(revealAnimations, arrayIndex);
    CommonSceneObject::alphaSceneObject(item, 1);
    show(item, true);
    if (const Ref<ClipPlayer> clip = item ? item->component<ClipPlayer>() : nullptr)
        clip->play(ICON_REVEAL_ANIM);
    setAllColliders(false);
    const Kind kind = kindOf(*pick);
    if (kind == Kind::Credits)
        Audio::play(REVEAL_CREDIT);
    co_yield RuxoWaitForSeconds(REVEAL_WAIT);

    const Ref<Label> text = at(revealTexts, arrayIndex);
    const Ref<Sprite> picture = at(revealSprites, arrayIndex);
    const Held<BonusGamePresenter> presenter = BonusGamePresenter::instance();
    if (kind == Kind::Credits) {
        if (text) {
            text->setText(CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(pick->credits)));
            text->sceneObject()->setActive(true);
        }
        // The label above shows the face value, while the payout takes the multiplied one: 200 at
        // 3X is written as 200 and adds 600.
        const int64_t amount = pick->credits * localMultiplier;
        presenter->currentPayout += amount;
        if (localMultiplier != 1) {
            // The fireball sequence takes over from here and calls completePick itself, so this
            // routine returns without doing so.
            StartCoroutine(startFireballSequence(arrayIndex));
            co_return;
        }
        co_yield RuxoWaitForSeconds(REVEAL_WAIT);
        // The payout is already raised, so the start is found by subtracting: 1600 - 600 gives a
        // roll-up from 1000 to 1600.
        co_yield StartCoroutine(rollUpTheWin(presenter->currentPayout - amount, presenter->currentPayout));
        completePick();
        co_return;
    }

    Audio::play(REVEAL_SPECIAL);
    if (kind == Kind::Character) {
        // Raised before the picture is chosen, since the new total decides which character
        // appears: 2 plus a pick of 1 gives 3 and the Diploma_Icon.
        localMultiplier += pick->multiplier;
        show(objectOf(picture), true);
        if (const std::string sprite = characterSprite(localMultiplier); picture && !sprite.empty())
            picture->setSpriteName(sprite);
        StartCoroutine(startMultiplierSequence(arrayIndex));
        co_return;
    }

    // The wrath: the character that would have come joins the wizard instead, and the game is over.
    ++localMultiplier;
    show(objectOf(picture), true);
    if (picture) {
        const std::string sprite = characterSprite(localMultiplier);
        // characterSprite has no name above 5, so totals outside 2 to 4 fall back to the slippers.
        // The total raised here only chooses picture and line; nothing more is paid at it.
        picture->setSpriteName(localMultiplier >= 2 && localMultiplier <= 4 ? sprite : "Slippers_Icon");
    }
    co_yield RuxoWaitForSeconds(REVEAL_WAIT);
    co_yield StartCoroutine(flyPictureToMultiplier(arrayIndex));
    if (multiplierText)
        multiplierText->sceneObject()->setActive(false);
    playHead(WIZARD_HEAD_ANIM);
    // If the line does not play, its wait and the ignite sound are left out and the wrath follows
    // at once.
    if (const Ref<PlayingAudio> line = Audio::play(firstLine(localMultiplier))) {
        co_yield RuxoWaitForSeconds(lengthOf(line) / LINE_SPEED_UP);
        Audio::play(IGNITE_SPECIAL);
    }
    show(objectOf(picture), false);
    if (wizardEffects)
        wizardEffects->play(PARTICLE_BAD_ANIM);
    Audio::play(ANGRY_WIZARD);
    // The label is shown although it is empty, because an active label is what isRevealed looks
    // for. Without this revealAllPicks would open the picked item again.
    if (text) {
        text->setText("");
        text->sceneObject()->setActive(true);
    }
    if (multiplierText)
        multiplierText->setText("");
    // The box that held the multiplier goes with it, so that no empty frame stands by the angry wizard.
    show(multiplierBox, false);
    show(gameOverTextAnimation, true);
    // Set before the next waits, so that neither a tap nor a pick-me gets in while the ending
    // plays.
    gameEnded = true;
    if (const Ref<SceneObject> wrath = at(gameOverAnimations, arrayIndex)) {
        wrath->setActive(true);
        if (const Ref<ClipPlayer> clip = wrath->component<ClipPlayer>())
            clip->play();
    }
    co_yield RuxoWaitForSeconds(REVEAL_WAIT);
    // The wizard's line and the reveals run side by side; the reveals are what ends the game.
    StartCoroutine(poorWizardVOSequence());
    StartCoroutine(revealAllPicks());
}

// Moves the item's own picture, which does not come back; callers hide it after the flight. The
// full flight time passes even if there is nothing to move.
Routine osa05Pickem::flyPictureToMultiplier(int index)
{
    const Ref<SceneObject> picture = objectOf(at(revealSprites, index));
    if (picture && multiplierText)
        Tween::moveTo(picture, multiplierText->transform()->position(), {.time = FLIGHT_TIME, .ease = Ease::Linear});
    co_yield RuxoWaitForSeconds(FLIGHT_TIME);
}

// Plays the multiplier flying onto a credit pick, then shows and rolls up the multiplied prize.
// Missing effects are skipped but the waits remain, so the pace is the same.
Routine osa05Pickem::startFireballSequence(int arrayIndex)
{
    const Ref<SceneObject> item = at(revealAnimations, arrayIndex);
    if (fireballTrail) {
        fireballTrail->setActive(true);
        if (multiplierText)
            fireballTrail->transform()->setPosition(multiplierText->transform()->position());
        Audio::play(MULTIPLIER_TRAVEL);
        if (item)
            Tween::moveTo(fireballTrail, item->transform()->position(), {.time = FLIGHT_TIME, .ease = Ease::Linear});
    }
    co_yield RuxoWaitForSeconds(FLIGHT_TIME);
    show(fireballTrail, false);
    if (fireballExplosion && item) {
        fireballExplosion->transform()->setPosition(item->transform()->position());
        fireballExplosion->setActive(true);
    }
    Audio::play(MULTIPLIER_CREDIT);
    co_yield RuxoWaitForSeconds(REVEAL_WAIT);
    // Gives the same amount that revealSinglePick added to the payout, because neither factor
    // changes before completePick. Subtracting it below therefore finds the old payout.
    const int64_t amount = localMultiplier * pick->credits;
    if (const Ref<Label> text = at(revealTexts, arrayIndex))
        text->setText(CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(amount)));
    show(fireballExplosion, false);
    const Held<BonusGamePresenter> presenter = BonusGamePresenter::instance();
    co_yield StartCoroutine(rollUpTheWin(presenter->currentPayout - amount, presenter->currentPayout));
    completePick();
}

Routine osa05Pickem::rollUpTheWin(int64_t from, int64_t to)
{
    // The wizard counts in credits of the smallest bet, which the presenter multiplies by the bet's multiplier as the
    // bonus ends: the win shows what is paid.
    co_yield StartCoroutine(
        SlotUtils::rollup(BonusGamePresenter::paidFor(from), BonusGamePresenter::paidFor(to), winAmountLabel));
}

// Flies the character to the multiplier, plays its lines and shows the new total. The number is
// hidden while the wizard speaks and comes back with its new value.
Routine osa05Pickem::startMultiplierSequence(int arrayIndex)
{
    co_yield RuxoWaitForSeconds(REVEAL_WAIT);
    co_yield StartCoroutine(flyPictureToMultiplier(arrayIndex));
    if (multiplierText)
        multiplierText->sceneObject()->setActive(false);
    playHead(WIZARD_HEAD_ANIM);
    Ref<PlayingAudio> award;
    // The range matches the characters that have a sprite. Outside it, or if the first line does
    // not play, award stays null and the wizard goes straight to idle.
    if (localMultiplier >= 2 && localMultiplier <= 5) {
        if (const Ref<PlayingAudio> line = Audio::play(firstLine(localMultiplier))) {
            co_yield RuxoWaitForSeconds(lengthOf(line) / LINE_SPEED_UP);
            Audio::play(IGNITE_SPECIAL);
            award = Audio::play(awardLine(localMultiplier));
        }
    }
    Audio::play(REVEAL_X);
    // Neither this nor the sparkles are waited for, so the next pick can be made while they are
    // still running.
    StartCoroutine(makeWizardTalkForADuration(award));
    StartCoroutine(sparklesEverywhere());
    show(objectOf(at(revealSprites, arrayIndex)), false);
    if (multiplierText) {
        multiplierText->setText(Localize::text("{0}X", localMultiplier));
        multiplierText->sceneObject()->setActive(true);
    }
    if (const Ref<Label> text = at(revealTexts, arrayIndex)) {
        // The item shows its own gain and the box the new total: a pick of 1 at 2X reads +1X here
        // and 3X there. Showing the label also marks the item as revealed, so it has to come
        // before completePick.
        text->setText("+" + Localize::text("{0}X", pick->multiplier));
        text->sceneObject()->setActive(true);
    }
    completePick();
}

// Keeps the good effect for half the clip, so 2 seconds of a 4-second line. With no clip it goes
// directly to idle.
Routine osa05Pickem::makeWizardTalkForADuration(Ref<PlayingAudio> currentClip)
{
    if (currentClip) {
        const float length = lengthOf(currentClip);
        if (wizardEffects)
            wizardEffects->play(PARTICLE_GOOD_ANIM);
        co_yield RuxoWaitForSeconds(length / 2);
    }
    if (wizardEffects)
        wizardEffects->play(PARTICLE_IDLE_ANIM);
    playHead(WIZARD_HEAD_IDLE_ANIM);
}

Routine osa05Pickem::sparklesEverywhere()
{
    show(cardDissapearSparkle, true);
    co_yield RuxoWaitForSeconds(SPARKLE_TIME);
    show(cardDissapearSparkle, false);
}

Routine osa05Pickem::poorWizardVOSequence()
{
    playHead(WIZARD_HEAD_ANIM);
    Audio::play(DO_NOT_AROUSE_ME);
    co_yield RuxoWaitForSeconds(WRATH_LINE_TIME);
    playHead(WIZARD_HEAD_IDLE_ANIM);
}

// Takes the next pick and opens the board again. Each sequence that does not end the game calls it
// last, after the item's label is shown, because the label keeps that item's collider off.
void osa05Pickem::completePick()
{
    pick = pickemOutcome->getNextEntry();
    canAnimate = true;
    if (bannerText)
        bannerText->setText(Localize::text(PICK_AGAIN));
    for (int i = 0; i < colliderObjects.count(); ++i) {
        if (!isRevealed(i))
            CommonSceneObject::setObjectCollidersEnabled(colliderObjects[i], true);
    }
    checkForAllPicksSelected();
}

// A single closed item keeps the game going. Otherwise the bonus ends here, without the reveals
// that follow the wrath.
void osa05Pickem::checkForAllPicksSelected()
{
    for (int i = 0; i < revealTexts.count(); ++i) {
        if (!isRevealed(i))
            return;
    }
    // The last item picked ends the game at once.
    gameEnded = true;
    endTheGame();
}

// Opens the items not picked, in grayed style and without touching the payout, then ends the game.
Routine osa05Pickem::revealAllPicks()
{
    setAllColliders(false);
    co_yield RuxoWaitForSeconds(REVEAL_START_WAIT);
    for (int i = 0; i < revealTexts.count(); ++i) {
        if (isRevealed(i))
            continue;
        const Ref<SceneObject> item = at(revealAnimations, i);
        if (const Ref<ClipPlayer> clip = item ? item->component<ClipPlayer>() : nullptr)
            clip->play(ICON_REVEAL_ANIM);
        // Drawn before the label is looked at, so an item without a label still uses up one
        // reveal.
        const Shared<PickemPick> reveal = pickemOutcome->getNextReveal();
        co_yield RuxoWaitForSeconds(REVEAL_OPEN_TIME);
        const Ref<Label> text = revealTexts[i];
        if (!text)
            continue;
        if (const Ref<UILabelStyler> styler = text->component<UILabelStyler>())
            styler->updateStyle(grayedOutRevealStyle);
        // If the outcome has no reveal left, the label is shown empty. A missed wrath reads +1X,
        // the amount by which a picked one raises the multiplier.
        if (!reveal)
            text->setText("");
        else if (kindOf(*reveal) == Kind::Credits)
            text->setText(CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(reveal->credits)));
        else if (kindOf(*reveal) == Kind::Character)
            text->setText("+" + Localize::text("{0}X", reveal->multiplier));
        else
            text->setText("+1X");
        text->sceneObject()->setActive(true);
        // Skipping drops the pause between items, but the short opening wait of each item remains.
        if (!revealWait->isSkipping)
            co_yield StartCoroutine(revealWait->wait(TIME_BETWEEN_REVEALS));
    }
    co_yield RuxoWaitForSeconds(REVEAL_END_WAIT);
    endTheGame();
}

// Several paths lead here: a missing outcome, no pick left, a fully opened board and the end of
// the reveals. The flag lets the first one through, so the presenter is told once.
void osa05Pickem::endTheGame()
{
    if (presenterEnded)
        return;
    presenterEnded = true;
    Audio::play(SUMMARY_VO);
    for (const Ref<PlayingAudio>& loop : {bgLoop, ambientLoop}) {
        if (loop)
            Audio::stopSound(loop, LOOP_FADE_OUT);
    }
    BonusGamePresenter::instance()->gameEnded();
}

// The label's active state is the record of which items are open. Labels therefore have to start
// inactive, as init hides only the pictures, and showing one takes its item out of play.
bool osa05Pickem::isRevealed(int index) const
{
    const Ref<Label> text = at(revealTexts, index);
    return text && text->sceneObject()->isActive();
}

void osa05Pickem::setAllColliders(bool enabled)
{
    for (const Ref<SceneObject>& item : colliderObjects)
        CommonSceneObject::setObjectCollidersEnabled(item, enabled);
}

void osa05Pickem::playHead(const std::string& clip)
{
    if (wizardHead)
        wizardHead->play(clip);
}

// A sound that did not play, or has no info, counts as 0 seconds, so waits based on it add no
// delay.
float osa05Pickem::lengthOf(const Ref<PlayingAudio>& sound)
{
    const Shared<AudioInfo> info = sound ? sound->audioInfo() : nullptr;
    return info ? info->getClipLength() : 0;
}

} // namespace casino
