/*
 * Runs a free-spin battle as a chain of coroutines that starts when the reels stop.
 * reelsStoppedCallback reads the outcome's mutations into the hit flags and side counters,
 * doSpecialWildAnims and launchWeapon stage the hit, and evaluateBattleResult removes a pip and
 * spends the flags. doReelsStopped then shows the wins, asks for another spin or ends the game.
 * The flags last for one spin, while mingCount and flashCount build up over the whole battle and
 * decide it at three. A lost battle closes with its banner, and a won one goes on to the chests,
 * where the picked loot is rolled into the payout before the other chests open.
 */
#include "games/com03/ZorevUdorerFreeSpins.h"

#include "app/GameState.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/BonusSpinPanel.h"
#include "bonus/outcomes/FreeSpinsOutcome.h"
#include "core/scene/CommonSceneObject.h"
#include "core/scene/Layers.h"
#include "core/text/CommonText.h"
#include "games/com03/Com03.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/engine/Random.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "slots/data/SlotOutcome.h"
#include "slots/data/mutations/MutationManager.h"
#include "slots/data/mutations/StandardMutation.h"
#include "slots/display/OutcomeDisplayController.h"
#include "slots/display/SlotUtils.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/ReelHelpers.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/games/SlotBaseGame.h"
#include "store/CreditsEconomy.h"

namespace casino {

REGISTER_COMPONENT(ZorevUdorerFreeSpins, FreeSpinGame);

namespace {

constexpr const char* CHEST_TOP_PATH = "Chest/Chest top/Chest top";
constexpr const char* CHEST_BODY_PATH = "Chest/Chest body/Chest body";
constexpr const char* VALUE_BACKGROUND = "valueBackground";
// Half brightness at full alpha, used for the amounts on the chests not picked and as the end
// colour of their fade.
const Color GREYED = {0.5f, 0.5f, 0.5f, 1};

// Scene references may be unset, so a null player is skipped and the calling routine carries on
// with its sounds and waits.
void playClip(const Ref<ClipPlayer>& clips, const std::string& name)
{
    if (clips)
        clips->play(name);
}

/// The battle hits of the last outcome that the hero landed, whose loot fills the chests.
List<Shared<StandardMutation>> winningHits(const Shared<MutationManager>& manager)
{
    // With no manager the list stays empty, and the callers' loops do nothing: the picked chest is
    // then worth 0 and no other chest is opened.
    List<Shared<StandardMutation>> hits;
    if (!manager)
        return hits;
    for (const Shared<MutationBase>& mutation : manager->mutations) {
        // The cast can give null, so the test below drops mutations of other kinds together with
        // the battles that the hero lost.
        const Shared<StandardMutation> standard = mutation.as<StandardMutation>();
        if (standard && standard->didWin)
            hits.push_back(standard);
    }
    return hits;
}

} // namespace

// Exposes members under string names, so a name here has to change together with whatever refers
// to it. chestClicked is the one method exposed, and no code in this class calls it directly.
// chestTop and chestBody are absent because revealRemainingChests fills them as it goes.
void ZorevUdorerFreeSpins::describe(Description<ZorevUdorerFreeSpins>& type)
{
    type.field("topPips", &ZorevUdorerFreeSpins::topPips)
        .field("bottomPips", &ZorevUdorerFreeSpins::bottomPips)
        .field("mingEyes", &ZorevUdorerFreeSpins::mingEyes)
        .field("chests", &ZorevUdorerFreeSpins::chests)
        .field("pickSparkles", &ZorevUdorerFreeSpins::pickSparkles)
        .field("revealSparkles", &ZorevUdorerFreeSpins::revealSparkles)
        .field("possibleWinAmounts", &ZorevUdorerFreeSpins::possibleWinAmounts)
        .field("treasureWinAmount", &ZorevUdorerFreeSpins::treasureWinAmount)
        .field("treasureMapOverlay", &ZorevUdorerFreeSpins::treasureMapOverlay)
        .field("treasureMapBG", &ZorevUdorerFreeSpins::treasureMapBG)
        .field("flashSymbolAnim", &ZorevUdorerFreeSpins::flashSymbolAnim)
        .field("mingSymbolAnim", &ZorevUdorerFreeSpins::mingSymbolAnim)
        .field("earthAnimation", &ZorevUdorerFreeSpins::earthAnimation)
        .field("mingAnimation", &ZorevUdorerFreeSpins::mingAnimation)
        .field("zorevUdorerAnim", &ZorevUdorerFreeSpins::zorevUdorerAnim)
        .field("top", &ZorevUdorerFreeSpins::top)
        .field("bottom", &ZorevUdorerFreeSpins::bottom)
        .field("rock", &ZorevUdorerFreeSpins::rock)
        .field("rocket", &ZorevUdorerFreeSpins::rocket)
        .field("rocketExplosion", &ZorevUdorerFreeSpins::rocketExplosion)
        .field("winBanner", &ZorevUdorerFreeSpins::winBanner)
        .field("loseBanner", &ZorevUdorerFreeSpins::loseBanner)
        .field("loseText", &ZorevUdorerFreeSpins::loseText)
        .field("loseTextOutline", &ZorevUdorerFreeSpins::loseTextOutline)
        .method("chestClicked", &ZorevUdorerFreeSpins::chestClicked);
}

void ZorevUdorerFreeSpins::onCreate()
{
    FreeSpinGame::onCreate();
    // Both repeaters call back into this object and exist only from here on, which is why update
    // tests each optional before using it.
    flashAnimController.emplace(
        MIN_TIME_ANIM, MAX_TIME_ANIM, CoroutineRepeater::CoroutineCallback{this, &ZorevUdorerFreeSpins::animCallback});
    pickMeController.emplace(MIN_TIME_PICKME, MAX_TIME_PICKME,
        CoroutineRepeater::CoroutineCallback{this, &ZorevUdorerFreeSpins::pickmeCallback});
}

void ZorevUdorerFreeSpins::initFreespins()
{
    FreeSpinGame::initFreespins();
    if (mutationManager)
        mutationManager->isLingering = false;
    enterEndlessMode();
    playClip(earthAnimation, EARTH_IDLE_ANIMATION);
    playClip(mingAnimation, MING_IDLE_ANIMATION);
    // Runs alongside the rest of the start. It opens the isReadyToSpin gate after 0.75 + 2.0 =
    // 2.75 seconds, and a spin requested earlier is held back until then.
    StartCoroutine(playOpeningAudio());
    // The battle starts without waiting for the modules' start, which the base runs meanwhile.
    didInit = true;
}

void ZorevUdorerFreeSpins::update()
{
    FreeSpinGame::update();
    // Each callback clears its own flag on entry and sets it again when its clip is over, so a
    // repeater is not advanced while its own animation plays.
    if (canDoAnim && flashAnimController)
        flashAnimController->update();
    if (canDoPickme && didInit && pickMeController)
        pickMeController->update();
}

Routine ZorevUdorerFreeSpins::playOpeningAudio()
{
    Audio::play(INTRO_SOUND);
    co_yield RuxoWaitForSeconds(INTRO_WAIT_1);
    Audio::play(INTRO_VO);
    co_yield RuxoWaitForSeconds(POST_INTRO_WAIT);
    // The only place in this class that opens the gate. evaluateBattleResult closes it at the
    // deciding hit and nothing reopens it afterwards.
    isReadyToSpin = true;
}

void ZorevUdorerFreeSpins::startNextFreespin()
{
    // A request that arrives while the gate is closed is parked in a polling routine instead of
    // being dropped. After the deciding hit such a request keeps waiting and never spins.
    if (isReadyToSpin)
        FreeSpinGame::startNextFreespin();
    else
        StartCoroutine(waitForReadyThenAutospin());
}

Routine ZorevUdorerFreeSpins::waitForReadyThenAutospin()
{
    while (!isReadyToSpin)
        co_yield nextFrame;
    // Goes straight to the base version, because the gate has just been seen open.
    FreeSpinGame::startNextFreespin();
}

Routine ZorevUdorerFreeSpins::animCallback()
{
    canDoAnim = false;
    // Cycles through three idle clips. animCount starts at 1, so the suffixes run 2, 3, 1, 2 and
    // so on.
    playClip(zorevUdorerAnim, FLASH_IDLE_ANIM_PREFIX + std::to_string(animCount % 3 + 1));
    ++animCount;
    co_yield RuxoWaitForSeconds(Com03::defaultClipLength(zorevUdorerAnim));
    canDoAnim = true;
}

// Keeps idle clips from cutting into the attack clip: the caller clears canDoAnim as the attack
// starts, and this sets it again 3.5 seconds later.
Routine ZorevUdorerFreeSpins::enableIdleAnimsAfterWait()
{
    co_yield RuxoWaitForSeconds(ATTACK_ANIM_WAIT_TIME);
    canDoAnim = true;
}

void ZorevUdorerFreeSpins::reelsStoppedCallback()
{
    mutationManager->setMutationsFromOutcome(outcome->getJsonObject(), false);
    // These two are reset for the new spin here, while the hit flags were already cleared at the
    // end of evaluateBattleResult.
    currentMutation = nullptr;
    isWeaponLaunched = false;
    for (const Shared<MutationBase>& mutation : mutationManager->mutations) {
        // The battle mutation tells who hit, and any other mutation tells which cells flip. If
        // there are several others, the last one is kept.
        if (mutation->type != BATTLE_MUTATION) {
            currentMutation = mutation.as<StandardMutation>();
            continue;
        }
        const Shared<StandardMutation> battle = mutation.as<StandardMutation>();
        // A battle entry that is not a StandardMutation counts as not won, so the hit goes to the
        // tyrant's side.
        currentWildWon = battle && battle->didWin;
        if (currentWildWon) {
            // The counter goes up before anything is shown. evaluateBattleResult relies on that,
            // since it uses the new count as the upper bound when it looks for the pip to remove.
            ++flashCount;
            shouldHitMing = true;
            canDoAnim = false;
            playClip(zorevUdorerAnim, FLASH_ATTACK_ANIMATION);
            StartCoroutine(enableIdleAnimsAfterWait());
        } else {
            ++mingCount;
            shouldShakeEarth = true;
            playClip(mingAnimation, MING_ATTACK_ANIMATION);
        }
    }
    StartCoroutine(doSpecialWildAnims());
}

Routine ZorevUdorerFreeSpins::doSpecialWildAnims()
{
    // Every initiator on the third reel is staged, but only the first of them launches the spin's weapon.
    const Shared<SlotReel> reel = ReelHelpers::reelAt(this, INITIATOR_REEL);
    // A missing reel gives an empty list: no initiator is staged, and the weapon is launched
    // further down instead.
    const List<Shared<SlotSymbol>> symbols = reel ? reel->visibleSymbols : List<Shared<SlotSymbol>>{};
    // Waiting for each staging makes several initiators play one after another, at 0.834 + 1.067 =
    // 1.901 seconds each. The weapon launched by the first is already flying while the second
    // plays.
    if (shouldHitMing) {
        for (int i = 0; i < symbols.count(); ++i) {
            if (symbols[i]->name == FLASH_WILD_SYMBOL)
                co_yield StartCoroutine(createFlashSymbolAnim(symbols[i]));
        }
    }
    if (shouldShakeEarth) {
        for (int i = 0; i < symbols.count(); ++i) {
            if (symbols[i]->name == MING_WILD_SYMBOL)
                co_yield StartCoroutine(createMingSymbolAnim(symbols[i]));
        }
    }

    // A spin without any mutation has nothing to stage, so it goes to ReelGame's stop handling and
    // never reaches evaluateBattleResult.
    if (!currentMutation && mutationManager->mutations.empty()) {
        ReelGame::reelsStoppedCallback();
        co_return;
    }
    // The weapon's own chain ends in evaluateBattleResult, which finishes the spin. Going on here
    // would finish it a second time.
    if (isWeaponLaunched)
        co_return;
    // An outcome whose hit has no initiator on the third reel still flies its weapon, so that its cells flip and the
    // hit is counted; one with mutations but no hit is finished at once.
    if (shouldHitMing || shouldShakeEarth) {
        isWeaponLaunched = true;
        StartCoroutine(launchWeapon(shouldHitMing));
    } else {
        newReelsStoppedCallback();
    }
}

Routine ZorevUdorerFreeSpins::createFlashSymbolAnim(Shared<SlotSymbol> s)
{
    co_yield StartCoroutine(createSymbolAnim(std::move(s), true));
}

Routine ZorevUdorerFreeSpins::createMingSymbolAnim(Shared<SlotSymbol> s)
{
    co_yield StartCoroutine(createSymbolAnim(std::move(s), false));
}

// Plays the two symbol clips on an initiator and then launches the weapon. A missing template,
// holder or animator only costs the picture: the sounds, the waits and the launch still happen, so
// the battle does not stall.
Routine ZorevUdorerFreeSpins::createSymbolAnim(Shared<SlotSymbol> s, bool isFlash)
{
    const Ref<SceneObject> source = isFlash ? flashSymbolAnim : mingSymbolAnim;
    const Ref<SceneObject> holder = s->scalingSymbolPart();
    Ref<SceneObject> overlay;
    Ref<Animator> animator;
    if (source && holder) {
        // The copy hangs under the symbol's scaling part, so its scale and position are set
        // relative to that part, and the copy is destroyed at the end while the template stays.
        overlay = instantiate(source, holder->transform());
        overlay->transform()->setLocalScale(Vec3{1, 1, 1} * SYMBOL_ANIM_SCALE_SCALAR);
        overlay->transform()->setLocalPosition({0, 0, 0});
        overlay->setActive(true);
        CommonSceneObject::setLayerRecursively(overlay, Layers::ID_SLOT_OVERLAY);
        animator = overlay->component<Animator>();
    }

    if (animator)
        animator->play(isFlash ? FLASH_SYMBOL_ANIM_2 : MING_SYMBOL_ANIM_2);
    Audio::play(isFlash ? GOOD_WILD : BAD_WILD);
    co_yield RuxoWaitForSeconds(SYMBOL_ANIM_WAIT_1);

    if (animator)
        animator->play(isFlash ? FLASH_SYMBOL_ANIM_1 : MING_SYMBOL_ANIM_1);
    Audio::play(WILD_SPIN);
    co_yield RuxoWaitForSeconds(SYMBOL_ANIM_WAIT_2);

    // The exchange returns the old value and sets the flag in one step: the first initiator sees
    // false and launches, later ones see true. The launch is not waited for, so the overlay goes
    // away as the weapon sets off.
    if (!std::exchange(isWeaponLaunched, true))
        StartCoroutine(launchWeapon(isFlash));
    if (overlay)
        destroy(overlay);
}

// Counts the cells that will flip, an empty name meaning that the cell stays as it is. A column
// with one empty and two filled names plus a column with one filled name gives 3. currentMutation
// must not be null, which launchWeapon checks before calling.
int ZorevUdorerFreeSpins::getNumMutatedSymbols() const
{
    int count = 0;
    for (const List<std::string>& reel : currentMutation->triggerSymbolNames) {
        for (const std::string& name : reel)
            count += name.empty() ? 0 : 1;
    }
    return count;
}

Routine ZorevUdorerFreeSpins::launchWeapon(bool goesUp)
{
    // The part of the flight set aside for the flips. Four cells need 4 * 0.25 = 1.0 second, so
    // the weapon flies 0.5 seconds before the first flip. Six cells take up the whole 1.5 seconds.
    const float waitSkipTime = currentMutation ? MUTATION_TIME * getNumMutatedSymbols() : 0;
    const Ref<SceneObject> weaponTemplate = goesUp ? rocket : rock;
    Ref<SceneObject> weapon;
    if (weaponTemplate) {
        // The copy shares the template's parent, because the local positions taken from the top
        // and bottom markers below only line up within the same parent space.
        weapon = instantiate(weaponTemplate, weaponTemplate->transform()->parent());
        weapon->transform()->setLocalScale(weaponTemplate->transform()->localScale() * WEAPON_SCALE_SCALAR);
        weapon->setActive(true);
    }
    co_yield nextFrame;

    const Ref<SceneObject> from = goesUp ? bottom : top;
    const Ref<SceneObject> to = goesUp ? top : bottom;
    if (weapon && from)
        weapon->transform()->setLocalPosition(from->transform()->localPosition());
    co_yield nextFrame;

    if (weapon && to) {
        Tween::moveTo(
            weapon, to->transform()->localPosition(), {.time = WEAPON_TWEEN_TIME, .ease = Ease::Linear, .local = true});
    }
    Audio::play(goesUp ? ROCKET_LAUNCH_SOUND : BAD_WILD_METEOR_LAUNCH);
    co_yield RuxoWaitForSeconds(WEAPON_TWEEN_TIME - waitSkipTime);

    // The flips end as the weapon arrives.
    if (currentMutation) {
        // The flips run in their own routine, and the wait after it stands for their total length.
        // Both rest on MUTATION_TIME for each filled cell, so the two must change together.
        StartCoroutine(activateWilds());
        co_yield RuxoWaitForSeconds(waitSkipTime);
    }
    if (weapon)
        destroy(weapon);
    StartCoroutine(evaluateBattleResult());
}

Routine ZorevUdorerFreeSpins::activateWilds()
{
    // Local copies of the spin's state, since reelsStoppedCallback rewrites both fields for the
    // next spin while this routine may still be waiting. Holding the mutation here also keeps the
    // grid reference below valid.
    const Shared<StandardMutation> flips = currentMutation;
    const bool isFlash = currentWildWon;
    const std::string wild = isFlash ? FLASH_WILD_SYMBOL : MING_WILD_SYMBOL;
    const List<List<std::string>>& grid = flips->triggerSymbolNames;
    // The rocket's wilds rise from the bottom, the meteor's fall from the top.
    for (int i = 0; i < grid.count(); ++i) {
        const int rows = grid[i].count();
        for (int step = 0; step < rows; ++step) {
            // Row 0 is the bottom one. With three rows the rocket visits 0, 1, 2 and the meteor 2,
            // 1, 0.
            const int j = isFlash ? step : rows - 1 - step;
            // Empty cells are passed without a wait, which keeps the running time equal to the one
            // launchWeapon worked out.
            if (grid[i][j].empty())
                continue;
            // A cell that cannot be found still gets its sound and its wait, so the timing holds.
            if (const Shared<SlotSymbol> cell = ReelHelpers::symbolFromBottom(this, i, j))
                cell->mutateTo(wild, {}, true, false, false);
            Audio::play(WILD_MUTATE_SOUND);
            co_yield RuxoWaitForSeconds(MUTATION_TIME);
        }
    }
}

Routine ZorevUdorerFreeSpins::evaluateBattleResult()
{
    ++evaluations;
    // The tyrant's hit on the planet.
    for (int i = 0; i < bottomPips.count(); ++i) {
        const Ref<ClipPlayer> pip = bottomPips[i];
        // Picks the first pip that is still active below the hit count. On the second hit
        // mingCount is 2 and pip 0 is already off, so pip 1 is taken.
        if (!(i < mingCount && pip && pip->sceneObject()->isActive() && shouldShakeEarth))
            continue;
        playClip(earthAnimation, EARTH_HIT_ANIMATION);
        Audio::play(BAD_WILD_HITS_EARTH);
        // Clearing the flag inside the loop limits a hit to one pip, because later iterations then
        // fail the test above.
        shouldShakeEarth = false;
        co_yield RuxoWaitForSeconds(0.5f);
        playClip(zorevUdorerAnim, FLASH_HIT_ANIMATION);
        Audio::play(EARTH_HIT_SOUND);
        co_yield RuxoWaitForSeconds(0.5f);
        playClip(earthAnimation, EARTH_IDLE_ANIMATION);
        co_yield RuxoWaitForSeconds(0.5f);
        pip->play(FLASH_HEALTH_DEACTIVATE_ANIMATION);
        Audio::play(PIP_DEACTIVATE_SOUND);
        co_yield RuxoWaitForSeconds(Com03::defaultClipLength(pip));
        pip->sceneObject()->setActive(false);
    }
    // The hero's hit on the tyrant.
    for (int j = 0; j < topPips.count(); ++j) {
        const Ref<ClipPlayer> pip = topPips[j];
        if (!(j < flashCount && pip && pip->sceneObject()->isActive() && shouldHitMing))
            continue;
        if (rocketExplosion)
            rocketExplosion->setActive(true);
        Audio::play(MONGO_HIT_SOUND);
        co_yield RuxoWaitForSeconds(0.2f);
        playClip(mingAnimation, MING_HIT_ANIMATION);
        Audio::play(MING_FLINCHES_SOUND);
        co_yield RuxoWaitForSeconds(0.8f);
        if (rocketExplosion)
            rocketExplosion->setActive(false);
        const float animTime = Com03::defaultClipLength(mingAnimation);
        shouldHitMing = false;
        co_yield RuxoWaitForSeconds(0.2f);
        pip->play(MING_HEALTH_DEACTIVATE_ANIMATION);
        Audio::play(PIP_DEACTIVATE_SOUND);
        const float pipTime = Com03::defaultClipLength(pip);
        co_yield RuxoWaitForSeconds(pipTime);
        pip->sceneObject()->setActive(false);
        // The hit clip has been running for 0.8 + 0.2 seconds plus the pip's clip by now, and only
        // the rest is waited for before the idle clip replaces it. With a length of 2.5 and a pip
        // clip of 0.5, that leaves 1.0 second.
        if (const float extraWait = animTime - 1.0f - pipTime; extraWait > 0)
            co_yield RuxoWaitForSeconds(extraWait);
        playClip(mingAnimation, MING_IDLE_ANIMATION);
    }
    // A hit that found no pip left is spent all the same.
    shouldHitMing = false;
    shouldShakeEarth = false;

    if (mingCount >= 3 || flashCount >= 3) {
        // Has to come before the waits below: doReelsStopped looks at the remaining spins, and
        // with any left it would ask for another one after the battle is decided.
        setNumberOfFreespinsRemaining(0);
        isReadyToSpin = false;
    }
    co_yield RuxoWaitForSeconds(POST_BATTLE_WAIT);

    // On a win gameEnded is not called here, since the treasure room still has to pay.
    // revealRemainingChests makes that call at its end.
    if (flashCount >= 3) {
        co_yield StartCoroutine(waitForTheLastWins());
        Audio::play(FLASH_WINS_SOUND);
        co_yield StartCoroutine(handleEndGameBannerAnimation(winBanner, false));
        co_yield StartCoroutine(openTreasureRoomRoutine());
    } else if (mingCount >= 3) {
        co_yield StartCoroutine(waitForTheLastWins());
        Audio::play(MING_WINS_SOUND);
        co_yield StartCoroutine(handleEndGameBannerAnimation(loseBanner, true));
        gameEnded();
    } else {
        newReelsStoppedCallback();
    }
}

Routine ZorevUdorerFreeSpins::waitForTheLastWins()
{
    co_yield StartCoroutine(doReelsStopped());
    // The rollup starts only once the wins have been shown, and the bonus must not end before it has been counted.
    while (isSpinBlocked())
        co_yield nextFrame;
    if (outcomeDisplayController->rollupRoutine)
        co_yield outcomeDisplayController->rollupRoutine;
}

void ZorevUdorerFreeSpins::newReelsStoppedCallback()
{
    RoutineRunner::instance()->StartCoroutine(doReelsStopped());
}

Routine ZorevUdorerFreeSpins::doReelsStopped()
{
    // Held locally because the overlay below suspends this routine, and the outcome field may have
    // changed by the time it resumes.
    const Shared<SlotOutcome> played = outcome;
    const bool hasWins = played && !played->getSubOutcomes().empty();
    if (hasWins)
        co_yield RoutineRunner::instance()->StartCoroutine(doOverlay());

    _lastOutcomePayout = 0;
    // This path leaves after starting the display and does not ask for the next spin itself. A
    // progressive hit above the threshold takes it even without winning sub-outcomes.
    if (hasWins || engine->progressivesHit > engine->progressiveThreshold) {
        _lastOutcomePayout = outcomeDisplayController->displayOutcome(played, true);
        co_return;
    }
    const bool isAnimating = engine->animationCount != 0 || engine->effectInProgress;
    if (hasFreespinsSpinsRemaining() && !isAnimating) {
        if (!isSpinBlocked())
            startNextFreespin();
    } else if (numberOfFreespinsRemaining() == 0 && hasFreespinGameStarted && flashCount <= 2) {
        // The limit on flashCount keeps the game open after the hero's third hit, when no spins
        // remain but the chests are still to come.
        gameEnded();
    } else if (isAnimating) {
        // Reached when something is still animating and the game is not over. No spin is started
        // here, only the reminder is left.
        _autoSpinReminder = true;
    }
}

Routine ZorevUdorerFreeSpins::handleEndGameBannerAnimation(Ref<SceneObject> banner, bool isLose)
{
    // The battle's last wins have been counted by now: the banner takes the reels, and their lines no longer cross it.
    clearOutcome();
    if (banner)
        banner->setActive(true);
    // A win banner stays for 2 seconds. A lose banner stays for 4, and its text is set halfway
    // through, on the label and its outline alike so that they match.
    co_yield RuxoWaitForSeconds(2.0f);
    if (isLose) {
        const std::string text = Localize::textUpper("game_over");
        if (loseText)
            loseText->setText(text);
        if (loseTextOutline)
            loseTextOutline->setText(text);
        co_yield RuxoWaitForSeconds(2.0f);
    }
    if (banner)
        banner->setActive(false);
}

// The treasure room.

int64_t ZorevUdorerFreeSpins::lootAtBet(int64_t value)
{
    // For example, a value of 50 with a wager multiplier of 10 and a base game multiplier of 3
    // gives 1500. Without a base game instance the last factor is left out and the result is 500.
    int64_t amount = value * GameState::baseWagerMultiplier();
    if (const auto baseGame = SlotBaseGame::instance())
        amount *= baseGame->multiplier();
    return amount;
}

Routine ZorevUdorerFreeSpins::openTreasureRoomRoutine()
{
    Audio::switchMusicKeyImmediate(TREASURE_CHEST_BG, 2.0f);
    if (treasureMapBG)
        treasureMapBG->setActive(true);
    if (treasureMapOverlay)
        treasureMapOverlay->setActive(true);
    // Starts from what the bonus has paid so far, the same figure from which the chest's rollup
    // will later count up.
    if (treasureWinAmount)
        treasureWinAmount->setText(CreditsEconomy::convertCredits(BonusGamePresenter::instance()->currentPayout, true));
    for (const Ref<ClipPlayer>& chest : chests)
        playClip(chest, CHEST_IDLE_ANIMATION);
    co_yield RuxoWaitForSeconds(0.5f);
    // Set only after the room has been on screen for half a second, so update does not run the
    // pick-me repeater before that.
    canDoPickme = true;
    Audio::play(TREASURE_CHEST_INTRO);
}

Routine ZorevUdorerFreeSpins::pickmeCallback()
{
    canDoPickme = false;
    if (!chests.empty()) {
        const int index = Random::range(0, chests.count());
        // An empty slot lets this turn pass without a clip, and the flag is restored at once so
        // that the repeater can go on.
        if (const Ref<ClipPlayer> chest = chests[index]) {
            chest->play(CHEST_PICKME_ANIMATION);
            chest->sceneObject()->setActive(true);
            chest->play();
            co_yield RuxoWaitForSeconds(Com03::defaultClipLength(chest));
        }
    }
    canDoPickme = true;
}

void ZorevUdorerFreeSpins::chestClicked(const Ref<SceneObject>& selectedChest)
{
    // The colliders go off before the routine starts, so a second chest cannot be clicked while
    // the first is opening. Nothing in this class turns them on again: there is one pick.
    for (const Ref<ClipPlayer>& chest : chests) {
        if (chest)
            CommonSceneObject::setObjectCollidersEnabled(chest->sceneObject(), false);
    }
    StartCoroutine(chestClickedRoutine(selectedChest));
}

Routine ZorevUdorerFreeSpins::chestClickedRoutine(Ref<SceneObject> selectedChest)
{
    canDoPickme = false;
    Audio::play(TREASURE_CHEST_PICKED);

    // Stays 0 when the clicked object matches none of the chests.
    int index = 0;
    for (int i = 0; i < chests.count(); ++i) {
        if (chests[i] && chests[i]->sceneObject() == selectedChest)
            index = i;
    }
    // The value comes from the entry marked as selected and does not depend on the chest clicked,
    // which only decides where the amount appears. If several entries are marked the last one
    // counts, and if none is the amount is 0.
    int64_t selectedValue = 0;
    for (const Shared<StandardMutation>& hit : winningHits(mutationManager)) {
        for (const Shared<Reveal>& entry : hit->reveals) {
            if (entry->selected)
                selectedValue = entry->value;
        }
    }
    const int64_t amount = lootAtBet(selectedValue);

    // The labels, sparkles and chests are separate lists matched by index, so each is checked for
    // its own length before use.
    if (possibleWinAmounts.hasIndex(index) && possibleWinAmounts[index]) {
        possibleWinAmounts[index]->setText(CommonText::formatNumber(amount));
        possibleWinAmounts[index]->sceneObject()->setActive(true);
    }
    const Ref<ClipPlayer> chest = chests.hasIndex(index) ? chests[index] : nullptr;
    playClip(chest, CHEST_REVEAL_ANIMATION);
    if (revealSparkles.hasIndex(index) && revealSparkles[index])
        revealSparkles[index]->setActive(true);
    co_yield RuxoWaitForSeconds(Com03::defaultClipLength(chest));

    const int64_t oldPayout = BonusGamePresenter::instance()->currentPayout;
    lastPayoutRollupValue = oldPayout;
    // An emptied slot marks the chest as opened, and revealRemainingChests passes over it.
    if (chests.hasIndex(index))
        chests[index] = nullptr;
    co_yield RuxoWaitForSeconds(2.0f);
    StartCoroutine(startRollups(oldPayout, amount));
}

Routine ZorevUdorerFreeSpins::startRollups(int64_t startValue, int64_t multipleRevealed)
{
    co_yield RuxoWaitForSeconds(0.3f);
    // Counts from the old payout to the old payout plus the loot, for example from 1000 to 2500
    // for a loot of 1500. The other chests wait until this is over.
    co_yield StartCoroutine(SlotUtils::rollup(startValue, startValue + multipleRevealed,
        RollupDelegate{this, &ZorevUdorerFreeSpins::treasureRollupCallback}, true, 2.0f, true, true, {}, {}, true));
    StartCoroutine(revealRemainingChests());
}

void ZorevUdorerFreeSpins::treasureRollupCallback(int64_t rollupValue)
{
    // The callback writes the payout itself and not just the labels, so the loot is credited
    // through the rollup and is complete once its end value arrives.
    BonusGamePresenter::instance()->currentPayout = rollupValue;
    lastPayoutRollupValue = rollupValue;
    const std::string shown = CreditsEconomy::convertCredits(rollupValue, true);
    if (const auto panel = BonusSpinPanel::instance())
        panel->winningsAmountLabel->setText(shown);
    if (treasureWinAmount)
        treasureWinAmount->setText(shown);
}

Routine ZorevUdorerFreeSpins::revealRemainingChests()
{
    co_yield RuxoWaitForSeconds(PRE_CHEST_REVEAL_WAIT);
    for (const Shared<StandardMutation>& hit : winningHits(mutationManager)) {
        const List<Shared<Reveal>> loot = hit->reveals;
        for (int k = 0; k < loot.count(); ++k) {
            if (loot[k]->selected)
                continue;
            // The remaining loot goes to the unopened chests from the first index up. With three
            // chests and the middle one picked, the two other entries land on 0 and 2.
            int i = 0;
            while (i < chests.count() && !chests[i])
                ++i;
            // With more loot entries than chests, the surplus is not shown.
            if (i == chests.count())
                continue;

            Audio::play(TREASURE_CHEST_REVEAL_OTHERS);
            const int64_t chestValue = lootAtBet(loot[k]->value);
            if (possibleWinAmounts.hasIndex(i) && possibleWinAmounts[i]) {
                possibleWinAmounts[i]->setText(CreditsEconomy::convertCredits(chestValue, true));
                possibleWinAmounts[i]->sceneObject()->setActive(true);
                possibleWinAmounts[i]->setColor(GREYED);
            }
            const Ref<SceneObject> chestObject = chests[i]->sceneObject();
            // Kept in fields because OnColorUpdated, which the tween calls, has no other way to
            // know which chest is fading. The wait of the tween's length below comes before the
            // next chest replaces them.
            chestTop = chestObject->find(CHEST_TOP_PATH);
            chestBody = chestObject->find(CHEST_BODY_PATH);
            const Ref<Sprite> topSprite = chestTop ? chestTop->component<Sprite>() : nullptr;
            // The fade starts from the lid's colour and drives lid and body together, so without a
            // lid sprite the body is not dimmed either.
            if (topSprite) {
                Tween::value(sceneObject(), topSprite->color(), GREYED,
                    Delegate<void(Color)>{this, &ZorevUdorerFreeSpins::OnColorUpdated},
                    {.time = CHEST_DEACTIVATE_TIME});
            }
            co_yield RuxoWaitForSeconds(CHEST_DEACTIVATE_TIME);

            if (const Ref<SceneObject> valueBackground = CommonSceneObject::findChild(chestObject, VALUE_BACKGROUND)) {
                valueBackground->setActive(true);
                Tween::scaleFrom(valueBackground, Vec3{0, 0, 0}, {.time = CHEST_REVEAL_TIME, .ease = Ease::InCubic});
            }
            co_yield RuxoWaitForSeconds(CHEST_REVEAL_TIME);
            // Cleared only now, since the steps above still use the slot. It makes the next entry
            // move on to another chest, 0.5 + 0.75 + 0.25 = 1.5 seconds after this one began.
            chests[i] = nullptr;
            co_yield RuxoWaitForSeconds(CHEST_POST_REVEAL_TIME);
        }
    }
    // The end of the bonus after a won battle, reached even when there was no further loot to
    // show.
    gameEnded();
}

void ZorevUdorerFreeSpins::OnColorUpdated(Color color)
{
    // A part that was not found or has no sprite is skipped, so the other one still fades.
    for (const Ref<SceneObject>& part : {chestTop, chestBody}) {
        if (const Ref<Sprite> sprite = part ? part->component<Sprite>() : nullptr)
            sprite->setColor(color);
    }
}

} // namespace casino
