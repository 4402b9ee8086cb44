/*
 * Runs a pick game over the stopped reels as a chain of coroutines around one server award held in
 * mutation. The check for a matching mutation stores that award; the reels-stopped routine then
 * opens the game in a separate coroutine and idles until endPickingGame turns true. A click on a
 * known object closes input and starts the second half of the chain: the picked object is revealed
 * and its award paid, the others are revealed, the game closes. Picks share their award objects
 * with mutation, so credits scaled while being shown are the credits paid afterwards.
 */
#include "slots/modules/picks/TriggerPickemModule.h"

#include "bonus/BonusGamePresenter.h"
#include "bonus/BonusSpinPanel.h"
#include "core/animation/CommonAnimation.h"
#include "media/audio/Audio.h"
#include "media/text/LabelWrapperComponent.h"
#include "media/text/Localize.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Random.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "slots/data/mutations/MutationManager.h"
#include "slots/display/SlotUtils.h"
#include "slots/games/FreeSpinGame.h"
#include "store/CreditsEconomy.h"
#include "ui/effects/particles/ParticleTrailController.h"

namespace casino {

REGISTER_COMPONENT(TriggerPickemModule, SlotModule);

// Leaves out pickMutationData, which is filled in during play: on the click for the picked object,
// and just before its reveal for each of the others.
void TriggerPickemModule::Pick::describe(Description<Pick>& type)
{
    type.field("pickObject", &Pick::pickObject)
        .field("pickAnimator", &Pick::pickAnimator)
        .field("creditLabel", &Pick::creditLabel)
        .field("multiplierValueLabel", &Pick::multiplierValueLabel);
}

void TriggerPickemModule::describe(Description<TriggerPickemModule>& type)
{
    using Module = TriggerPickemModule;
    // Run-time state such as mutation, picks and the flags is not registered. pickSelected is,
    // since nothing in this class calls it: the click has to come from outside.
    type.field("triggerSymbol", &Module::triggerSymbol)
        .field("pickingGameParent", &Module::pickingGameParent)
        .field("pickData", &Module::pickData)
        .field("multiplierLabel", &Module::multiplierLabel)
        .field("multiplierTextAnimations", &Module::multiplierTextAnimations)
        .field("prePickAnimations", &Module::prePickAnimations)
        .field("endMiniPickAnimations", &Module::endMiniPickAnimations)
        .field("PICKME_ANIM_NAME", &Module::PICKME_ANIM_NAME)
        .field("REVEAL_PICKED_MULTIPLIER_ANIM_NAME", &Module::REVEAL_PICKED_MULTIPLIER_ANIM_NAME)
        .field("REVEAL_PICKED_ADDITIONAL_FREESPINS_ANIM_NAME", &Module::REVEAL_PICKED_ADDITIONAL_FREESPINS_ANIM_NAME)
        .field("REVEAL_PICKED_ADDITIONAL_FREESPINS_ANIM_NAME_ARRAY",
            &Module::REVEAL_PICKED_ADDITIONAL_FREESPINS_ANIM_NAME_ARRAY)
        .field("REVEAL_PICKED_CREDITS_ANIM_NAME", &Module::REVEAL_PICKED_CREDITS_ANIM_NAME)
        .field("REVEAL_UNPICKED_MULTIPLIER_ANIM_NAME", &Module::REVEAL_UNPICKED_MULTIPLIER_ANIM_NAME)
        .field(
            "REVEAL_UNPICKED_ADDITIONAL_FREESPINS_ANIM_NAME", &Module::REVEAL_UNPICKED_ADDITIONAL_FREESPINS_ANIM_NAME)
        .field("REVEAL_UNPICKED_ADDITIONAL_FREESPINS_ANIM_NAME_ARRAY",
            &Module::REVEAL_UNPICKED_ADDITIONAL_FREESPINS_ANIM_NAME_ARRAY)
        .field("REVEAL_UNPICKED_CREDITS_ANIM_NAME", &Module::REVEAL_UNPICKED_CREDITS_ANIM_NAME)
        .field("USER_INPUT_DELAY", &Module::USER_INPUT_DELAY)
        .field("MIN_TIME_PICKME", &Module::MIN_TIME_PICKME)
        .field("MAX_TIME_PICKME", &Module::MAX_TIME_PICKME)
        .field("TIME_BETWEEN_REVEALS", &Module::TIME_BETWEEN_REVEALS)
        .field("TIME_AFTER_REVEALS", &Module::TIME_AFTER_REVEALS)
        .field("OBJECT_REVEAL_VO_DELAY", &Module::OBJECT_REVEAL_VO_DELAY)
        .method("pickSelected", &Module::pickSelected);
}

// Tests the multiplier first because such an award can carry spins too: multiplier 2 with
// freespins 5 is a Multiplier, and revealPicked still adds the 5 spins. With both below 1 the
// award counts as Credits whatever its amount, so the credits paths check for zero or less
// themselves.
TriggerPickemModule::Award TriggerPickemModule::kindOf(const StandardMutation::Pick& award)
{
    if (award.multiplier >= 1)
        return Award::Multiplier;
    return award.freespins >= 1 ? Award::FreeSpins : Award::Credits;
}

void TriggerPickemModule::executeOnSlotGameStartedNoCoroutine(const Shared<JSON>&)
{
    // Read before any pick of this run. increaseMultiplier changes the game's own value, so
    // reading it later would compound the awards.
    initialMultiplierValue = reelGame->multiplier();
}

// Besides answering, stores the award that the rest of the class reads through mutation, so it
// must have returned true before executeOnReelsStoppedCallback runs. The first mutation with the
// right type and symbol wins.
bool TriggerPickemModule::needsToExecuteOnReelsStoppedCallback()
{
    // Cleared first, so that a spin without an award cannot reuse the last one.
    mutation = nullptr;
    if (!reelGame->mutationManager)
        return false;
    for (const Shared<MutationBase>& candidate : reelGame->mutationManager->mutations) {
        const auto award = candidate.as<StandardMutation>();
        if (award && award->type == AWARD_MUTATION_TYPE && award->symbol == triggerSymbol) {
            mutation = award;
            return true;
        }
    }
    return false;
}

Routine TriggerPickemModule::executeOnReelsStoppedCallback()
{
    // Starts from the full set again, because each game takes the picked entry out of picks.
    picks = pickData;
    endPickingGame = false;
    inputEnabled = false;
    // Not awaited: startPickingGame ends at the click, while the reveals still have to run. The
    // loop below holds this step until endMiniPick sets the flag.
    StartCoroutine(startPickingGame());
    while (!endPickingGame)
        co_yield nextFrame;
}

Routine TriggerPickemModule::startPickingGame()
{
    Audio::playSoundMapOrSoundKey(FREESPIN_MINIPICK_INTRO_KEY);
    Audio::playSoundMapOrSoundKey(FREESPIN_MINIPICK_INIT_VO_KEY);
    if (pickingGameParent)
        pickingGameParent->setActive(true);
    pickMeController.emplace(MIN_TIME_PICKME, MAX_TIME_PICKME,
        CoroutineRepeater::CoroutineCallback{this, &TriggerPickemModule::pickMeCallback});
    // inputEnabled is still false here, so pickSelected drops clicks made before the delay has
    // passed.
    co_yield RuxoWaitForSeconds(USER_INPUT_DELAY);

    Audio::switchMusicKeyImmediate(Audio::soundMap(FREESPIN_MINIPICK_BG_KEY), MUSIC_FADE_OUT);
    inputEnabled = true;
    // Drives the pick-me repeater once a frame until pickSelected clears the flag.
    while (inputEnabled) {
        pickMeController->update();
        co_yield nextFrame;
    }
}

Routine TriggerPickemModule::pickMeCallback()
{
    Audio::playSoundMapOrSoundKey(PICK_ME_SOUND_KEY);
    if (picks.empty())
        co_return;
    const Pick& pick = picks[Random::range(0, picks.count())];
    if (pick.pickAnimator)
        co_yield StartCoroutine(CommonAnimation::playAnimAndWait(pick.pickAnimator, PICKME_ANIM_NAME));
}

// Finds the clicked object in pickData and gives it the server's selected award. The click decides
// only where the award shows, not what it is.
void TriggerPickemModule::pickSelected(Ref<SceneObject> pick)
{
    if (!inputEnabled)
        return;
    for (Pick& entry : pickData) {
        if (entry.pickObject == pick) {
            // Closed before the coroutine starts, so a second click cannot pay the award again.
            inputEnabled = false;
            entry.pickMutationData = mutation->pickSelected;
            StartCoroutine(pickSelectedCoroutine(entry));
            return;
        }
    }
    // Something else was clicked: the pick is still the player's to make.
}

// Takes the pick by value: the coroutine outlives the call that starts it, and its own copy keeps
// the award alive across the waits.
Routine TriggerPickemModule::pickSelectedCoroutine(Pick pick)
{
    co_yield StartCoroutine(AnimationListController::playListOfAnimationInformation(prePickAnimations));
    Audio::playSoundMapOrSoundKey(OBJECT_PICKED_KEY);
    Audio::playSoundMapOrSoundKeyWithDelay(OBJECT_REVEAL_VO_KEY, OBJECT_REVEAL_VO_DELAY);
    co_yield StartCoroutine(revealPicked(pick));

    for (int index = 0; index < picks.count(); ++index) {
        if (picks[index].pickObject == pick.pickObject) {
            picks.removeAt(index);
            break;
        }
    }
    // picks no longer holds the picked entry, so 3 objects need 2 unselected awards, handed out in
    // list order. On a mismatch the others stay unrevealed, but the game still closes below;
    // otherwise the reels-stopped routine would wait forever.
    if (mutation->picksUnselected.count() == picks.count()) {
        for (int index = 0; index < picks.count(); ++index) {
            picks[index].pickMutationData = mutation->picksUnselected[index];
            // Only the gap is awaited, not the reveal, so reveals overlap when an animation
            // outlasts TIME_BETWEEN_REVEALS.
            StartCoroutine(revealUnpicked(picks[index]));
            co_yield StartCoroutine(revealWait->wait(TIME_BETWEEN_REVEALS));
        }
    } else {
        logError("The number of picks in game and data do not match. Please investigate!");
    }
    co_yield RuxoWaitForSeconds(TIME_AFTER_REVEALS);
    co_yield StartCoroutine(endMiniPick());
}

// A non-empty name serves every count; the list is used only when the name is empty. With 6
// entries, 5 spins give byCount[5] and 6 spins give an empty string, on which the callers skip the
// animation.
std::string TriggerPickemModule::freeSpinsState(
    const std::string& name, const List<std::string>& byCount, int freeSpins)
{
    if (!name.empty())
        return name;
    return freeSpins >= 0 && freeSpins < byCount.count() ? byCount[freeSpins] : std::string();
}

bool TriggerPickemModule::showCredits(const Pick& pick)
{
    StandardMutation::Pick& award = *pick.pickMutationData;
    if (award.credits <= 0) {
        logError("Unexpected data in freespin picking game. Please investigate!");
        return false;
    }
    // Scales the shared award in place: 500 credits at a starting multiplier of 3 become 1500, on
    // the label and in the data. Call it once per award, as a second call would make 4500.
    award.credits *= initialMultiplierValue;
    if (pick.creditLabel)
        pick.creditLabel->setText(CreditsEconomy::convertCredits(award.credits, true));
    return true;
}

Routine TriggerPickemModule::revealPicked(Pick pick)
{
    const StandardMutation::Pick& award = *pick.pickMutationData;
    switch (kindOf(award)) {
    case Award::Multiplier:
        Audio::playSoundMapOrSoundKey(REVEAL_MULTIPLIER_KEY);
        // Shows the award plus one, the same figure that increaseMultiplier puts on the badge: an
        // award of 2 reads 3X.
        if (pick.multiplierValueLabel)
            pick.multiplierValueLabel->setText(Localize::text("{0}X", award.multiplier + 1));
        co_yield StartCoroutine(
            CommonAnimation::playAnimAndWait(pick.pickAnimator, REVEAL_PICKED_MULTIPLIER_ANIM_NAME));
        co_yield StartCoroutine(addFreespins(pick));
        co_yield StartCoroutine(increaseMultiplier(award.multiplier));
        break;
    case Award::FreeSpins: {
        Audio::playSoundMapOrSoundKey(REVEAL_FREESPINS_KEY);
        const std::string state = freeSpinsState(REVEAL_PICKED_ADDITIONAL_FREESPINS_ANIM_NAME,
            REVEAL_PICKED_ADDITIONAL_FREESPINS_ANIM_NAME_ARRAY, award.freespins);
        if (!state.empty())
            co_yield StartCoroutine(CommonAnimation::playAnimAndWait(pick.pickAnimator, state));
        co_yield StartCoroutine(addFreespins(pick));
        break;
    }
    case Award::Credits:
        // Checked before the sound and the animation, so an award without credits is logged and
        // pays nothing, and the game moves on to the other objects.
        if (award.credits <= 0) {
            logError("Unexpected data in freespin picking game. Please investigate!");
            break;
        }
        Audio::playSoundMapOrSoundKey(REVEAL_CREDITS_KEY);
        // Must come before addCredits, which reads the amount scaled here through
        // mutation->pickSelected.
        showCredits(pick);
        co_yield StartCoroutine(CommonAnimation::playAnimAndWait(pick.pickAnimator, REVEAL_PICKED_CREDITS_ANIM_NAME));
        co_yield StartCoroutine(addCredits());
        break;
    }
}

// Shows an award without paying it. The state stays empty, and no animation plays, for credits of
// zero or less or a spin count that has no entry.
Routine TriggerPickemModule::revealUnpicked(Pick pick)
{
    Audio::playSoundMapOrSoundKey(REVEAL_OTHERS_KEY);
    const StandardMutation::Pick& award = *pick.pickMutationData;
    std::string state;
    switch (kindOf(award)) {
    case Award::Multiplier:
        state = REVEAL_UNPICKED_MULTIPLIER_ANIM_NAME;
        break;
    case Award::Credits:
        if (showCredits(pick))
            state = REVEAL_UNPICKED_CREDITS_ANIM_NAME;
        break;
    case Award::FreeSpins:
        state = freeSpinsState(REVEAL_UNPICKED_ADDITIONAL_FREESPINS_ANIM_NAME,
            REVEAL_UNPICKED_ADDITIONAL_FREESPINS_ANIM_NAME_ARRAY, award.freespins);
        break;
    }
    if (!state.empty())
        co_yield StartCoroutine(CommonAnimation::playAnimAndWait(pick.pickAnimator, state));
}

// Flies a trail from the object to the spin counter, if there is a trail and a counter, and raises
// the count only after it lands. Without them the spins are added at once: 4 remaining and an
// award of 3 give 7.
Routine TriggerPickemModule::addFreespins(Pick pick)
{
    const Held<BonusSpinPanel> panel = BonusSpinPanel::instance();
    const auto trail = ParticleTrailController::getParticleTrailControllerForType(
        pick.pickObject, ParticleTrailController::ParticleTrailControllerType::Default);
    if (trail && panel && panel->spinCountLabel) {
        co_yield RoutineRunner::instance()->StartCoroutine(
            trail->animateParticleTrail(panel->spinCountLabel->transform()->position(), pick.pickObject->transform()));
    }
    if (const Held<FreeSpinGame> game = FreeSpinGame::instance())
        game->setNumberOfFreespinsRemaining(game->numberOfFreespinsRemaining() + mutation->pickSelected->freespins);
    co_yield nextFrame;
}

// An award of 2 gives 3X on the badge; with a starting multiplier of 5 the game's multiplier
// becomes 15. The badge text changes after its animations have played.
Routine TriggerPickemModule::increaseMultiplier(int multiplierData)
{
    multiplier = multiplierData + 1;
    co_yield StartCoroutine(AnimationListController::playListOfAnimationInformation(multiplierTextAnimations));
    if (multiplierLabel)
        multiplierLabel->setText(Localize::text("{0}X", multiplier));
    // From the starting multiplier, so that a later award replaces an earlier one.
    reelGame->setMultiplier(multiplier * initialMultiplierValue);
    co_yield nextFrame;
}

Routine TriggerPickemModule::addCredits()
{
    const Held<BonusGamePresenter> presenter = BonusGamePresenter::instance();
    if (!presenter)
        co_return;
    const int64_t start = presenter->currentPayout;
    // The total is raised before the rollup, which only counts the display up: from 2000 with 1500
    // credits, the payout is 3500 at once and the label runs from 2000 to 3500.
    presenter->currentPayout += mutation->pickSelected->credits;
    const int64_t payout = presenter->currentPayout;
    if (const Held<FreeSpinGame> game = FreeSpinGame::instance())
        game->runningPayoutRollupValue = payout;
    const Held<BonusSpinPanel> panel = BonusSpinPanel::instance();
    co_yield StartCoroutine(SlotUtils::rollup(
        start, payout, panel ? panel->winningsAmountLabel : Ref<RichText>(), true, 0, true, true, {}, {}, true));
}

// Virtual, and called from pickSelectedCoroutine, so a subclass can add its own closing steps. An
// override has to run this one too, since only here is endPickingGame set.
Routine TriggerPickemModule::endMiniPick()
{
    co_yield StartCoroutine(AnimationListController::playListOfAnimationInformation(endMiniPickAnimations));
    Audio::playSoundMapOrSoundKey(FREESPIN_MINIPICK_END_KEY);
    Audio::switchMusicKeyImmediate(Audio::soundMap(FREESPIN_BG_KEY), MUSIC_FADE_OUT);
    endPickingGame = true;
    if (pickingGameParent)
        pickingGameParent->setActive(false);
}

} // namespace casino
