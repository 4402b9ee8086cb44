/*
 * Runs a small pick game before each free spin and then drops the picked number of wilds onto the
 * spinning reels, with its own animations, sounds and music. onCreate gathers the pick objects and
 * routes their presses to pickButtonClicked, which starts revealPicks while isInputEnabled is
 * true. executeOnPreSpin brings the game in and holds the stage open, revealPicks sets
 * pickStageOver, and cleanupPickStage takes the game out again. Later executePreReelsStopSpinning
 * reads the wild positions from the current outcome and keeps the reels shrouded until the dropped
 * symbols are gone.
 */
#include "slots/modules/picks/PickAndAddWildsToReelsNewModule.h"

#include "core/animation/CommonAnimation.h"
#include "core/json/JSON.h"
#include "core/text/CommonText.h"
#include "media/audio/Audio.h"
#include "media/text/LabelWrapper.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Random.h"
#include "platform/routines/RuxoAnimationWaits.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/buttons/ClickMessage.h"
#include "slots/data/SlotOutcome.h"
#include "slots/display/SpinPanel.h"
#include "slots/games/FreeSpinGame.h"
#include "slots/modules/picks/PickAndAddWildsToReelsNewPickem.h"

namespace casino {

namespace {

// A drop lands 0, 1 or 2 symbol spacings above the reel root, because the integer range excludes
// its upper end.
constexpr int LANDING_ROWS = 3;
constexpr float DROP_HEIGHT_IN_SYMBOLS = 4;

// The wrapper may exist without a scene object behind it, so both are checked.
void showLabel(const Shared<LabelWrapper>& label, bool isShown)
{
    if (label && label->sceneObject())
        label->sceneObject()->setActive(isShown);
}

} // namespace

REGISTER_COMPONENT(PickAndAddWildsToReelsNewModule, PickedWildsDropModule);

void PickAndAddWildsToReelsNewModule::describe(Description<PickAndAddWildsToReelsNewModule>& type)
{
    using Module = PickAndAddWildsToReelsNewModule;
    // The described names are strings of their own, so renaming a member does not change them.
    // "pickButtonClicked" must stay equal to the function name that onCreate puts into the click
    // messages. miniPickemAnimator is not described because onCreate looks it up on miniPickemObj.
    type.field("shouldWaitForSymbolEffectTween", &Module::shouldWaitForSymbolEffectTween)
        .field("WAIT_FOR_SYMBOL_EFFECT_DUR", &Module::WAIT_FOR_SYMBOL_EFFECT_DUR)
        .field("WAIT_TO_DESTROY_SYMBOL_EFFECT_DUR", &Module::WAIT_TO_DESTROY_SYMBOL_EFFECT_DUR)
        .field("symbolExplodeTemplate", &Module::symbolExplodeTemplate)
        .field("WAIT_FOR_EXPLODE_EFFECT_DUR", &Module::WAIT_FOR_EXPLODE_EFFECT_DUR)
        .field("WAIT_TO_DESTROY_EXPLODE_EFFECT_DUR", &Module::WAIT_TO_DESTROY_EXPLODE_EFFECT_DUR)
        .field("wildsToAddAnimator", &Module::wildsToAddAnimator)
        .field("wildsToAddLabel", &Module::wildsToAddLabel)
        .field("WILDS_TO_ADD_INTRO_ANIM_NAME", &Module::WILDS_TO_ADD_INTRO_ANIM_NAME)
        .field("WILDS_TO_ADD_OUTRO_ANIM_NAME", &Module::WILDS_TO_ADD_OUTRO_ANIM_NAME)
        .field("miniPickemObj", &Module::miniPickemObj)
        .field("shouldPlayMiniPickemBGMusic", &Module::shouldPlayMiniPickemBGMusic)
        .field("shouldMiniPickemHideSpinPanel", &Module::shouldMiniPickemHideSpinPanel)
        .field("shouldTweenMiniPickem", &Module::shouldTweenMiniPickem)
        .field("miniPickemTweenDist", &Module::miniPickemTweenDist)
        .field("miniPickemTweenDur", &Module::miniPickemTweenDur)
        .field("pickingAnchors", &Module::pickingAnchors)
        .field("pickems", &Module::pickems)
        .field("MINIPICKEM_INTRO_ANIM_NAME", &Module::MINIPICKEM_INTRO_ANIM_NAME)
        .field("MINIPICKEM_OUTRO_ANIM_NAME", &Module::MINIPICKEM_OUTRO_ANIM_NAME)
        .field("MINIPICKEM_OUTRO_VO_DELAY", &Module::MINIPICKEM_OUTRO_VO_DELAY)
        .field("DEFAULT_PICK_ANIM_NAME", &Module::DEFAULT_PICK_ANIM_NAME)
        .field("PICKME_ANIM_NAME", &Module::PICKME_ANIM_NAME)
        .field("REVEAL_PICK_ANIM_NAME", &Module::REVEAL_PICK_ANIM_NAME)
        .field("REVEAL_PICK_VO_DELAY", &Module::REVEAL_PICK_VO_DELAY)
        .field("REVEAL_LAST_PICK_SOUND_DELAY", &Module::REVEAL_LAST_PICK_SOUND_DELAY)
        .field("REVEAL_LEFTOVER_ANIM_NAME", &Module::REVEAL_LEFTOVER_ANIM_NAME)
        .field("PLACE_WILDS_VO_DELAY", &Module::PLACE_WILDS_VO_DELAY)
        .field("TIME_BETWEEN_REVEALS", &Module::TIME_BETWEEN_REVEALS)
        .method("pickButtonClicked", &Module::pickButtonClicked);
}

void PickAndAddWildsToReelsNewModule::onCreate()
{
    PickedWildsDropModule::onCreate();
    if (miniPickemObj)
        miniPickemAnimator = miniPickemObj->component<Animator>();
    // Anchors take precedence: if there are some, the pick objects found under them replace the
    // pickems list altogether. Null anchors and anchors without a pick object are skipped, so
    // three anchors of which one is null give at most two entries. The order of the anchors
    // becomes the order in which leftovers are revealed.
    if (!pickingAnchors.empty()) {
        List<Ref<PickAndAddWildsToReelsNewPickem>> found;
        for (const Ref<SceneObject>& anchor : pickingAnchors) {
            if (const auto pickem = anchor
                    ? anchor->componentInChildren<PickAndAddWildsToReelsNewPickem>(Include::Inactive)
                    : Ref<PickAndAddWildsToReelsNewPickem>())
                found.push_back(pickem);
        }
        pickems = found;
    }
    // Each pick object reports its press here, unless its template sends it elsewhere.
    for (const Ref<PickAndAddWildsToReelsNewPickem>& pickem : pickems) {
        const Ref<ClickMessage> message = pickem->sceneObject()->componentOrAdd<ClickMessage>();
        // Target and function name are filled in separately, so a template may set one of them and
        // leave the other to this module.
        if (!message->target)
            message->target = sceneObject();
        if (message->functionName.empty())
            message->functionName = "pickButtonClicked";
    }
}

void PickAndAddWildsToReelsNewModule::showWildsToAdd()
{
    // Without a label the count is still kept in wildsToAdd, just not displayed.
    if (wildsToAddLabel)
        wildsToAddLabel->setText(CommonText::formatNumber(wildsToAdd));
}

Routine PickAndAddWildsToReelsNewModule::executeOnPreSpin()
{
    if (pickGameShroud)
        pickGameShroud->setActive(true);
    const auto panel = SpinPanel::instance();
    if (panel)
        panel->showSideInfo(false);
    showWildsAdded(totalWildsAdded);
    resetSymbolDroppedOnReelFlags();
    reelGame->clearOutcome();
    // Still true after an earlier spin's reveals, so it has to be cleared before the stage is held
    // open.
    pickStageOver = false;

    // Puts the pick objects back from the reveal state that the previous stage left them in. With
    // an empty state name they are not reset here.
    for (const Ref<PickAndAddWildsToReelsNewPickem>& pickem : pickems) {
        if (pickem->animator && !DEFAULT_PICK_ANIM_NAME.empty())
            pickem->animator->play(DEFAULT_PICK_ANIM_NAME);
    }
    // Not waited for, so the panel slides out while the intro below plays.
    if (shouldMiniPickemHideSpinPanel && panel) {
        StartCoroutine(panel->slideSpinPanelOut(
            SpinPanel::Type::FREE_SPINS, SpinPanel::SpinPanelSlideOutDirEnum::Down, miniPickemTweenDur, false));
    }
    Audio::tryToPlaySoundMap(MINIPICKEM_INTRO_SOUND_KEY);
    Audio::tryToPlaySoundMap(MINIPICKEM_INTRO_VO_KEY);
    // cleanupPickStage switches back to the free spins music under the same flag, so the two
    // switches must stay paired.
    if (shouldPlayMiniPickemBGMusic)
        Audio::switchMusicKeyImmediate(Audio::soundMap(MINIPICKEM_BG_SOUND_KEY), 0);

    if (miniPickemObj) {
        miniPickemObj->setActive(true);
        // A named intro animation wins over the tween, and with neither the object simply appears.
        // The outro makes the same choice on its own name, so with tweening on, both names should
        // be set or both left empty. Otherwise the object moves one way only and ends up further
        // off after each spin.
        if (miniPickemAnimator && !MINIPICKEM_INTRO_ANIM_NAME.empty())
            co_yield StartCoroutine(CommonAnimation::playAnimAndWait(miniPickemAnimator, MINIPICKEM_INTRO_ANIM_NAME));
        else if (shouldTweenMiniPickem)
            co_yield StartCoroutine(moveMiniPickem(miniPickemTweenDist));
    }

    // Opened only after the intro has finished, so presses on objects that are still moving in are
    // ignored.
    isInputEnabled = true;
    pickMeController->reset();
    co_yield StartCoroutine(holdPickStageOpen(1));
}

// Moves relative to the current place: the intro passes the distance and the outro its negative,
// which brings the object back to where it started. Callers check miniPickemObj first.
Routine PickAndAddWildsToReelsNewModule::moveMiniPickem(float distance)
{
    co_yield RuxoTweenYieldInstruction(Tween::moveBy(
        miniPickemObj, Axes::y(distance), {.time = miniPickemTweenDur, .ease = Ease::Linear, .local = true}));
}

Routine PickAndAddWildsToReelsNewModule::pickMeAnimCallback()
{
    if (!isInputEnabled || pickems.empty())
        co_return;
    co_yield StartCoroutine(playPickMeAnimation(pickems[Random::range(0, pickems.count())]));
}

Routine PickAndAddWildsToReelsNewModule::playPickMeAnimation(Ref<PickAndAddWildsToReelsNewPickem> pickem)
{
    // Input is tested here as well as in the callback, so a direct call after a pick stays silent.
    // Without an animator the sound is skipped too.
    if (!isInputEnabled || !pickem->animator)
        co_return;
    Audio::tryToPlaySoundMap(PICKME_SOUND_KEY);
    co_yield StartCoroutine(CommonAnimation::playAnimAndWait(pickem->animator, PICKME_ANIM_NAME));
}

void PickAndAddWildsToReelsNewModule::pickButtonClicked(Ref<SceneObject> selectedButtonObj)
{
    if (!isInputEnabled || !selectedButtonObj)
        return;
    // The press arrives with a scene object, so the pick object is looked up in it, inactive
    // children included. A press on something else leaves the input open.
    if (const auto pickem = selectedButtonObj->componentInChildren<PickAndAddWildsToReelsNewPickem>(Include::Inactive))
        StartCoroutine(revealPicks(pickem));
}

// Exactly one of the two captions is on at a time, while the number is set in both cases.
void PickAndAddWildsToReelsNewModule::showPickLabels(
    const Ref<PickAndAddWildsToReelsNewPickem>& pickem, int wilds, bool isLastSpin)
{
    showLabel(pickem->lastWildLabel, isLastSpin);
    showLabel(pickem->addWildsLabel, !isLastSpin);
    if (pickem->revealNumberLabel)
        pickem->revealNumberLabel->setText(CommonText::formatNumber(wilds));
}

Routine PickAndAddWildsToReelsNewModule::revealPicks(Ref<PickAndAddWildsToReelsNewPickem> selectedButton)
{
    // Closed before the first wait, so a second press cannot start another reveal beside this one.
    // It stays closed until the next stage has played its intro.
    isInputEnabled = false;
    const Shared<JSON> pick = firstMutationOf(reelGame->peekNextOutcome());
    if (!pick) {
        // Nothing to reveal, but the spin must still go on.
        pickStageOver = true;
        co_return;
    }

    wildsToAdd = pick->getInt("picks.pick.wilds", 0);
    showWildsToAdd();
    const bool isLastSpin = pick->getBool("picks.pick.last_spin", false);
    if (isLastSpin)
        endFreeSpinsAfterThisSpin();
    showPickLabels(selectedButton, wildsToAdd, isLastSpin);
    playPickingObjectReveal(selectedButton, isLastSpin, true);
    co_yield RuxoWaitForSeconds(WAIT_BEFORE_REVEAL_OTHERS);

    const List<Shared<JSON>> reveals = pick->getJsonArray("picks.reveals");
    // Advances only for objects that are not the picked one. With four objects, the second picked
    // and three entries, objects 0, 2 and 3 show entries 0, 1 and 2. Objects beyond the server's
    // entries are not revealed.
    int next = 0;
    for (int index = 0; index < pickems.count() && next < reveals.count(); ++index) {
        const Ref<PickAndAddWildsToReelsNewPickem> pickem = pickems[index];
        if (pickem == selectedButton)
            continue;
        const Shared<JSON>& reveal = reveals[next++];
        const bool isRevealLastSpin = reveal->getBool("last_spin", false);
        showPickLabels(pickem, reveal->getInt("wilds", 0), isRevealLastSpin);
        playPickingObjectReveal(pickem, isRevealLastSpin, false);
        co_yield RuxoWaitForSeconds(TIME_BETWEEN_REVEALS);
    }
    // Set after the pause that follows the last leftover, so that one stays in view for
    // TIME_BETWEEN_REVEALS too.
    pickStageOver = true;
}

void PickAndAddWildsToReelsNewModule::playPickingObjectReveal(
    Ref<PickAndAddWildsToReelsNewPickem> pickem, bool isLastSpin, bool isUserPick)
{
    const std::string& state = isUserPick ? REVEAL_PICK_ANIM_NAME : REVEAL_LEFTOVER_ANIM_NAME;
    if (pickem->animator && !state.empty())
        pickem->animator->play(state);
    // A leftover plays only its own sound. The voice and the last spin sound belong to the
    // player's pick, even if a leftover held the last spin.
    if (!isUserPick) {
        Audio::tryToPlaySoundMap(REVEAL_LEFTOVER_SOUND_KEY);
        return;
    }
    Audio::tryToPlaySoundMap(REVEAL_PICK_SOUND_KEY);
    Audio::tryToPlaySoundMapWithDelay(REVEAL_PICK_VO_KEY, REVEAL_PICK_VO_DELAY);
    if (isLastSpin)
        Audio::tryToPlaySoundMapWithDelay(REVEAL_LAST_PICK_SOUND_KEY, REVEAL_LAST_PICK_SOUND_DELAY);
}

Routine PickAndAddWildsToReelsNewModule::cleanupPickStage()
{
    Audio::tryToPlaySoundMap(MINIPICKEM_OUTRO_SOUND_KEY);
    Audio::tryToPlaySoundMapWithDelay(MINIPICKEM_OUTRO_VO_KEY, MINIPICKEM_OUTRO_VO_DELAY);
    if (shouldPlayMiniPickemBGMusic)
        Audio::switchMusicKeyImmediate(Audio::soundMap(FREE_SPINS_MUSIC_KEY), 0);
    const auto panel = SpinPanel::instance();
    // The panel comes back from the side it left by, under the same flag and for the same time,
    // and slides while the outro plays.
    if (shouldMiniPickemHideSpinPanel && panel) {
        StartCoroutine(panel->slideSpinPanelInFrom(
            SpinPanel::Type::FREE_SPINS, SpinPanel::SpinPanelSlideOutDirEnum::Down, miniPickemTweenDur, false));
    }

    if (miniPickemObj) {
        if (miniPickemAnimator && !MINIPICKEM_OUTRO_ANIM_NAME.empty())
            co_yield StartCoroutine(CommonAnimation::playAnimAndWait(miniPickemAnimator, MINIPICKEM_OUTRO_ANIM_NAME));
        else if (shouldTweenMiniPickem)
            co_yield StartCoroutine(moveMiniPickem(-miniPickemTweenDist));
        // Must follow the outro, which would not be seen on an inactive object. The shroud and the
        // side info change after it for the same stretch of waiting.
        miniPickemObj->setActive(false);
    }
    if (pickGameShroud)
        pickGameShroud->setActive(false);
    if (panel)
        panel->showSideInfo(true);
}

Routine PickAndAddWildsToReelsNewModule::executePreReelsStopSpinning()
{
    const Shared<JSON> pick = firstMutationOf(reelGame->outcome);
    const List<List<int>> positions = pick ? pick->getIntListList("picks.pick.wild_positions") : List<List<int>>{};
    // With nothing to place, the shroud, sounds and counter animations are all skipped, and the
    // reels go on without delay.
    if (positions.empty())
        co_return;

    if (reelShroud)
        reelShroud->setActive(true);
    if (wildsToAddAnimator) {
        wildsToAddAnimator->play(WILDS_TO_ADD_INTRO_ANIM_NAME);
        Audio::play(Audio::soundMap(MINIPICKEM_INTRO_SOUND_KEY));
    }
    // The handle is kept so that the sound can be faded out once the reels are clear.
    const Ref<PlayingAudio> placing = Audio::tryToPlaySoundMap(PLACE_WILDS_SOUND_KEY);
    Audio::tryToPlaySoundMapWithDelay(PLACE_WILDS_VO_KEY, PLACE_WILDS_VO_DELAY);

    co_yield StartCoroutine(countWildsOntoReels(positions));
    // Drops can outlast the counting, so this looks again each frame before the sound ends and the
    // shroud comes off.
    while (areAnyDropSymbolsStillOnTheReels())
        co_yield nextFrame;

    if (placing)
        Audio::stopSound(placing, PLACE_WILDS_SOUND_FADE_OUT);
    if (wildsToAddAnimator)
        co_yield StartCoroutine(CommonAnimation::playAnimAndWait(wildsToAddAnimator, WILDS_TO_ADD_OUTRO_ANIM_NAME));
    if (reelShroud)
        reelShroud->setActive(false);
}

Routine PickAndAddWildsToReelsNewModule::dropSymbolEffectOnReel(int reelIndex)
{
    // Stays true through the fall, the explosion and the clean-up, and is cleared at the very end.
    isSymbolDroppedOnReel[reelIndex] = true;
    const Ref<SceneObject> effect =
        symbolEffectTemplate ? instantiate(symbolEffectTemplate, reelGame->transform()) : Ref<SceneObject>();
    // The spacing comes from the free spin game when there is one, and from this module's own game
    // otherwise.
    const Ref<ReelGame> spacingGame = FreeSpinGame::instance() ? Ref<ReelGame>(FreeSpinGame::instance()) : reelGame;
    const float spacing = spacingGame->getSymbolVerticalSpacingAt(0, 0);
    const Ref<SceneObject> root = reelGame->getReelRootsAt(reelIndex);
    const Vec3 landing =
        (root ? root->transform()->position() : Vec3{}) + Vec3{0, Random::range(0, LANDING_ROWS) * spacing, 0};
    // Start height above the landing point. With a spacing of 1.5 and row 2, the landing is 3
    // above the root, dy is 4 * 1.5 = 6, and the effect starts 9 above the root.
    const float dy = DROP_HEIGHT_IN_SYMBOLS * spacing;

    if (effect) {
        effect->setActive(true);
        effect->transform()->setLocalPosition(landing + Vec3{0, dy, 0});
        // The routine covers the fall, the landing sound and the reel flash, so waiting for it
        // means waiting for all three.
        const Shared<RuxoCoroutine> fall = StartCoroutine(startSymbolEffect(reelIndex, effect, dy));
        if (shouldWaitForSymbolEffectTween)
            co_yield fall;
    }
    // If the fall was not waited for, this time runs from its start and has to cover
    // dropEffectTime for the explosion to come after the landing. Otherwise it is added after the
    // flash.
    if (WAIT_FOR_SYMBOL_EFFECT_DUR > 0)
        co_yield RuxoWaitForSeconds(WAIT_FOR_SYMBOL_EFFECT_DUR);

    Ref<SceneObject> explosion;
    if (symbolExplodeTemplate) {
        explosion = instantiate(symbolExplodeTemplate, reelGame->transform());
        explosion->setActive(true);
        explosion->transform()->setPosition(landing);
    }
    // The flag decides whether the effect goes before the wild is placed or after. The same delay
    // applies in both cases.
    if (!isDestroyingDropEffectAfterFlash) {
        if (WAIT_TO_DESTROY_SYMBOL_EFFECT_DUR > 0)
            co_yield RuxoWaitForSeconds(WAIT_TO_DESTROY_SYMBOL_EFFECT_DUR);
        if (effect)
            destroy(effect);
    }
    if (WAIT_FOR_EXPLODE_EFFECT_DUR != 0)
        co_yield RuxoWaitForSeconds(WAIT_FOR_EXPLODE_EFFECT_DUR);

    // Runs on its own, so the clean-up below goes on while the symbol is placed and slides off.
    StartCoroutine(placeAndSlideSymbolOff(landing, reelIndex));
    if (isDestroyingDropEffectAfterFlash) {
        if (WAIT_TO_DESTROY_SYMBOL_EFFECT_DUR > 0)
            co_yield RuxoWaitForSeconds(WAIT_TO_DESTROY_SYMBOL_EFFECT_DUR);
        if (effect)
            destroy(effect);
    }
    // The explosion has already lasted through the two waits before this one, whichever way the
    // flag is set. With 0.5, 0.2 and 1 second set for them and this wait, it lives for 1.7
    // seconds.
    if (explosion) {
        if (WAIT_TO_DESTROY_EXPLODE_EFFECT_DUR > 0)
            co_yield RuxoWaitForSeconds(WAIT_TO_DESTROY_EXPLODE_EFFECT_DUR);
        destroy(explosion);
    }
    isSymbolDroppedOnReel[reelIndex] = false;
}

// dy is the height of the start above the landing, hence the negative move. The sound and the
// flash come after the tween, so they mark the landing.
Routine PickAndAddWildsToReelsNewModule::startSymbolEffect(int reelIndex, Ref<SceneObject> effect, float dy)
{
    co_yield RuxoTweenYieldInstruction(
        Tween::moveBy(effect, Axes::y(-dy), {.time = dropEffectTime, .ease = dropEffectEaseType, .local = true}));
    Audio::tryToPlaySoundMap(SYMBOL_SOUND_KEY);
    co_yield StartCoroutine(playReelFlashAnimation(reelIndex));
}

} // namespace casino
