/*
 * Plays a bonus in which opened envelopes add credits until one of them ends the game or leads to
 * a wheel. Each press blocks further presses and takes the next entry from the outcome, whichever
 * envelope was chosen. Credits are rolled up and added to the payout, after which the envelopes
 * open for input again. A raise or an end leaves them blocked, uncovers the remaining envelopes
 * and goes on to endGame, which either closes the bonus or carries the payout over to the wheel.
 */
#include "games/com01/Raise.h"

#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/outcomes/PickemOutcome.h"
#include "bonus/outcomes/WheelOutcome.h"
#include "core/scene/CommonSceneObject.h"
#include "games/com01/EnvelopePackage.h"
#include "games/com01/RaiseWheel.h"
#include "games/common/SceneParts.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "platform/engine/Random.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "slots/data/SlotOutcome.h"
#include "slots/display/SlotUtils.h"
#include "ui/effects/CommonEffects.h"
#include "ui/touch/SkippableWait.h"

namespace casino {

REGISTER_COMPONENT(Raise, ChallengeGame);

namespace {

constexpr float TEXT_COLOR_SPEED = 0.01f;

} // namespace

// Binds scene fields by name, and also the press handler, which is how a private method can be
// reached from the scene.
void Raise::describe(Description<Raise>& type)
{
    type.field("buttonSelections", &Raise::buttonSelections)
        .field("winLabel", &Raise::winLabel)
        .field("pickAnEnvelopeText", &Raise::pickAnEnvelopeText)
        .field("envelope_credits_template", &Raise::envelope_credits_template)
        .field("envelope_end_template", &Raise::envelope_end_template)
        .field("envelope_raise_template", &Raise::envelope_raise_template)
        .field("bonusGameWinIcon1", &Raise::bonusGameWinIcon1)
        .field("bonusGameWinIcon2", &Raise::bonusGameWinIcon2)
        .field("bonusGameFailIcon1", &Raise::bonusGameFailIcon1)
        .field("bonusGameFailIcon2", &Raise::bonusGameFailIcon2)
        .field("particleWinBox", &Raise::particleWinBox)
        .field("minPickMeTime", &Raise::minPickMeTime)
        .field("maxPickMeTime", &Raise::maxPickMeTime)
        .method("pickAnEnvelope", &Raise::pickAnEnvelope);
}

void Raise::init()
{
    revealWait = makeShared<SkippableWait>();
    // Without a pick'em outcome under the challenge type this is null, and init ends the bonus
    // further down.
    _outcome = BonusGameManager::instance()->outcomes.valueOr(BonusGameType::CHALLENGE).as<PickemOutcome>();
    acceptInput = true;
    moveToWheelBonus = false;
    if (pickAnEnvelopeText)
        CommonEffects::addOscillateTextColorEffect(
            pickAnEnvelopeText, {Color::green(), Color::red(), Color::blue(), Color::white()}, TEXT_COLOR_SPEED);
    // Starts with every envelope and loses one per pick; the cue draws from this list, so it does
    // not point at an opened envelope.
    unselectedButtons = buttonSelections;
    pickMeController.emplace(
        minPickMeTime, maxPickMeTime, CoroutineRepeater::CoroutineCallback(this, &Raise::pickMeAnimCallback));
    Audio::play(YOU_WANT_A_RAISE);
    if (!_outcome) {
        logError("Raise - init - the bonus has no pick'em outcome, so it ends.");
        acceptInput = false;
        // Leaves before _didInit is set, so update does not run the cues for a bonus that is
        // already over.
        BonusGamePresenter::instance()->gameEnded();
        return;
    }
    _didInit = true;
}

// Cues pause while input is blocked, during a rollup or the final reveals; the base update runs
// regardless.
void Raise::update()
{
    if (acceptInput && _didInit && pickMeController)
        pickMeController->update();
    ChallengeGame::update();
}

Routine Raise::pickMeAnimCallback()
{
    // The list can be empty once all envelopes are picked, and a random draw needs at least one
    // entry.
    if (!acceptInput || unselectedButtons.empty())
        co_return;
    const Ref<EnvelopePackage> package = unselectedButtons[Random::range(0, unselectedButtons.count())];
    co_yield StartCoroutine(package->playPickMeAnimation());
}

// Changes tint, sheen and input together, so that grey envelopes are also the ones that ignore a
// press. A cue that is under way turns transparent at its next step and does not have to be
// stopped.
void Raise::toggleEnvelopes(bool enable)
{
    const Color tint = enable ? Color::white() : Color::grey();
    for (const Ref<EnvelopePackage>& package : buttonSelections) {
        if (package->envelopeSprite)
            package->envelopeSprite->setColor(tint);
        package->enablingSheen = enable;
    }
    acceptInput = enable;
}

// Opens the pressed envelope. Of the three kinds of entry only credits lead back to open input,
// through the rollup; a raise and a game over both finish by way of the reveals.
void Raise::pickAnEnvelope(const Ref<SceneObject>& selectedEnvelope)
{
    // Drops presses that arrive while an earlier pick is still being shown, which would otherwise
    // take a second entry from the outcome.
    if (!acceptInput)
        return;
    Audio::play(PICK_ENVELOPE);
    toggleEnvelopes(false);

    // The object pressed is a child of the envelope, so the package is looked up on its parent.
    const Ref<Transform> parent = selectedEnvelope->transform()->parent();
    const Ref<EnvelopePackage> package = parent ? parent->sceneObject()->component<EnvelopePackage>() : nullptr;
    if (!package) {
        logError("Raise - pickAnEnvelope - the envelope has no package around it.");
        toggleEnvelopes(true);
        return;
    }
    // Done before the entry is known, so the envelope leaves the cue list whatever it turns out to
    // hold.
    unselectedButtons.remove(package);
    selectedEnvelope->setActive(false);
    if (!package->winAmount) {
        logWarning("Could not find partnered text field.");
        // Picks must not stay blocked with envelopes left to open.
        toggleEnvelopes(true);
        return;
    }

    // Entries are dealt in the outcome's order: the first press gets the first entry, no matter
    // which envelope it lands on.
    const Shared<PickemPick> pick = _outcome->getNextEntry();
    if (!pick) {
        logError("Raise - pickAnEnvelope - the outcome has no pick left, so the bonus ends.");
        BonusGamePresenter::instance()->gameEnded();
        return;
    }
    const int envelopeLayer = selectedEnvelope->layer();
    if (pick->isBonus) {
        const Shared<SlotOutcome> wheel =
            SlotOutcome::getBonusGameOutcome(BonusGameManager::currentBonusGameOutcome, pick->bonusGame, true, false);
        // Stored under a type of its own, so the pick'em outcome stays in place under the
        // challenge type.
        if (wheel)
            BonusGameManager::instance()->outcomes[BonusGameType::CHALLENGE_BONUS] =
                makeShared<WheelOutcome>(wheel, false, 0, false);
        else
            logError("Raise - pickAnEnvelope - the raise names the wheel \"" + pick->bonusGame
                + "\", which the outcome does not hold.");
        if (pickAnEnvelopeText)
            pickAnEnvelopeText->setEnabled(false);
        // Only recorded here; endGame acts on it once the other envelopes have been shown.
        moveToWheelBonus = true;
        Audio::play(GET_RAISE_SFX, 1, 0, TIME_PICK_SFX_DELAY);
        Audio::play(GET_RAISE_VO, 1, 0, TIME_PICK_VO_DELAY);
        createEffect(envelope_raise_template, "envelope_raise_template", envelopeLayer, package);
        setActive(package->raiseLabel ? package->raiseLabel->sceneObject() : nullptr, true);
        // Input is not turned back on in this branch, so no envelope can be picked during the
        // reveals.
        StartCoroutine(revealOtherPicks());
    } else if (pick->isGameOver) {
        if (pickAnEnvelopeText)
            pickAnEnvelopeText->setText(Localize::textUpper(GAME_OVER));
        Audio::play(GET_GAMEOVER_SFX, 1, 0, TIME_PICK_SFX_DELAY);
        Audio::play(GET_GAMEOVER_VO, 1, 0, TIME_PICK_VO_DELAY);
        createEffect(envelope_end_template, "envelope_end_template", envelopeLayer, package);
        setActive(package->endLabel ? package->endLabel->sceneObject() : nullptr, true);
        StartCoroutine(revealOtherPicks());
    } else {
        setActive(particleWinBox, true);
        package->revealWinAmount(pick->credits);
        StartCoroutine(envelopeCreditRollup(pick->credits, package));
        if (package->shineEffect)
            package->shineEffect->sceneObject()->setActive(false);
    }
}

// Makes a copy of the template for this envelope, switches it on and gives the whole copy the
// envelope's layer. An absent template is logged and costs only the effect; the pick goes on.
void Raise::createEffect(const Ref<SceneObject>& effectTemplate, const std::string& fieldName, int layer,
    const Ref<EnvelopePackage>& package)
{
    if (!effectTemplate) {
        logError("Raise - " + fieldName + " is missing, so the envelope shows no effect.");
        return;
    }
    const Ref<SceneObject> effect = instantiate(effectTemplate);
    effect->setActive(true);
    CommonSceneObject::setLayerRecursively(effect, layer);
    // The corrector, where there is one, serves as the anchor for the effect; otherwise the
    // envelope itself does.
    const Ref<SceneObject> corrector = package->effectCorrector ? package->effectCorrector : package->sceneObject();
    effect->transform()->setParent(corrector->transform(), Keep::Local);
}

// Counts the win label up, then books the credits and reopens the envelopes. The package is held
// by value because the routine outlives the press that started it.
Routine Raise::envelopeCreditRollup(int64_t bonusCredits, Ref<EnvelopePackage> package)
{
    createEffect(envelope_credits_template, "envelope_credits_template", package->sceneObject()->layer(), package);
    co_yield nextFrame;
    const Held<BonusGamePresenter> presenter = BonusGamePresenter::instance();
    // Both ends are converted totals: with 500 won so far and 200 in the envelope, the label runs
    // from paidFor(500) to paidFor(700).
    co_yield StartCoroutine(SlotUtils::rollup(BonusGamePresenter::paidFor(presenter->currentPayout),
        BonusGamePresenter::paidFor(presenter->currentPayout + bonusCredits), winLabel, true, 0, true, true, "", ""));
    // Added after the rollup, whose start value comes from the old payout, and in unconverted
    // credits, because paidFor is applied at display.
    presenter->currentPayout += bonusCredits;
    setActive(particleWinBox, false);
    // Comes last, so the next pick reads a payout that already includes this one.
    toggleEnvelopes(true);
}

// Walks the envelopes in list order and gives each closed one the next reveal of the outcome, then
// ends the bonus. If the reveals run out first, the remaining envelopes stay as they are.
Routine Raise::revealOtherPicks()
{
    co_yield RuxoWaitForSeconds(TIME_BEFORE_REVEALS);
    for (int i = 0; i < buttonSelections.count(); ++i) {
        const Ref<EnvelopePackage> package = buttonSelections[i];
        // An envelope whose picture is switched off counts as opened and is passed over before a
        // reveal is taken, so it does not use one up.
        if (!package->envelopeSprite || !package->envelopeSprite->sceneObject()->isActiveSelf())
            continue;
        const Shared<PickemPick> reveal = _outcome->getNextReveal();
        if (!reveal)
            continue;
        if (reveal->isBonus) {
            placeIcon(bonusGameWinIcon1, bonusGameWinIcon2, package);
        } else if (reveal->isGameOver) {
            placeIcon(bonusGameFailIcon1, bonusGameFailIcon2, package);
        } else if (package->winAmount) {
            package->stripAnimation();
            package->revealWinAmount(reveal->credits);
        }
        // Each envelope is heard even once the player skips; only the pauses go, so the rest open in one frame.
        Audio::play(Audio::soundMap(REVEAL_NOT_CHOSEN));
        if (!revealWait->isSkipping)
            co_yield StartCoroutine(revealWait->wait(TIME_TO_WAIT_BETWEEN_REVEALS));
    }
    // The closing pause is a plain wait, separate from the skippable ones between the envelopes.
    co_yield RuxoWaitForSeconds(TIME_AFTER_REVEALS);
    endGame();
}

// Each kind of icon exists twice. The first is used until it is showing, and after that the
// second.
void Raise::placeIcon(
    const Ref<SceneObject>& first, const Ref<SceneObject>& second, const Ref<EnvelopePackage>& package)
{
    const Ref<SceneObject> icon = first && first->isActiveSelf() ? second : first;
    if (!icon)
        return;
    // Copies a local position, so the icon lands on the envelope only if both parents share the
    // same space.
    icon->transform()->setLocalPosition(package->transform()->localPosition());
    icon->setActive(true);
}

// A game over or a failed start needs no more than gameEnded. A raise hands its payout on and
// opens the wheel as a new bonus instead, without calling gameEnded here.
void Raise::endGame()
{
    const Held<BonusGamePresenter> presenter = BonusGamePresenter::instance();
    if (!moveToWheelBonus) {
        presenter->gameEnded();
        return;
    }
    // The payout and the object to remove are handed over before the next bonus is created, so
    // both are in place when it starts.
    BonusGamePresenter::portalPayout = presenter->currentPayout;
    RaiseWheel::objectToDestroyOnLoad = presenter->sceneObject();
    BonusGameManager::instance()->create("portal", "");
    BonusGameManager::instance()->show(nullptr, false);
}

} // namespace casino
