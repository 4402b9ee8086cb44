/*
 * Runs a won bonus pool as one chain of routines that the outcome display controller starts
 * through the callback set in onCreate. bonusAfterRollup reads the picked item from the server
 * data, lets bonusPoolComponent play the choice, and then hands over to payMultiplier or
 * reevaluate. payMultiplier flies a badge to the winnings label, credits the extra amount and
 * rolls the total up. reevaluate turns the listed cells wild and displays a second outcome within
 * the first one's rollup. The steps share buttonChoice, meterPopStartTime and hasPlayedWildSound,
 * each of which is written before the step that reads it.
 */
#include "slots/modules/awards/ReelGameBonusPoolsModule.h"

#include "app/Glb.h"
#include "app/player/SlotsPlayer.h"
#include "bonus/BonusPool.h"
#include "bonus/pools/BaseBonusPoolsComponent.h"
#include "bonus/pools/BonusPoolItem.h"
#include "core/data/PlayerResource.h"
#include "core/json/JSON.h"
#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/base/Format.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/render/Particles.h"
#include "platform/routines/RuxoAnimationWaits.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Sprite.h"
#include "slots/data/SlotOutcome.h"
#include "slots/display/SlotUtils.h"
#include "slots/display/SpinPanel.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolAnimator.h"
#include "slots/games/ReelGame.h"

#include <algorithm>

namespace casino {

REGISTER_COMPONENT(ReelGameBonusPoolsModule, SlotModule);

namespace {

// The move, the shrink and the wait in payMultiplier share this length in seconds, so the badge
// lands as the routine goes on.
constexpr float FLIGHT_TIME = 1;
constexpr float REEVALUATION_PAUSE = 1;
constexpr float BADGE_Z = -20;
// The first multiplier that shows the second of the two sprites: 3 still shows the first, 4 the
// second.
constexpr int LARGE_MULTIPLIER = 4;

/// The first key of an object and its value, or nothing.
std::pair<std::string, Shared<JSON>> firstEntryOf(const Shared<JSON>& json)
{
    // A null object is treated like an empty one, so callers get an empty key and a null value and
    // need no check of their own beforehand.
    const List<std::string> keys = json ? json->getKeyList() : List<std::string>();
    return keys.empty() ? std::pair<std::string, Shared<JSON>>() : std::pair{keys.front(), json->getJSON(keys.front())};
}

} // namespace

void ReelGameBonusPoolsModule::describe(Description<ReelGameBonusPoolsModule>& type)
{
    type.field("bonusParent", &ReelGameBonusPoolsModule::bonusParent)
        .field("bonusCharacter", &ReelGameBonusPoolsModule::bonusCharacter)
        .field("bonusSprite", &ReelGameBonusPoolsModule::bonusSprite)
        .field("bonusMultiplierSprites", &ReelGameBonusPoolsModule::bonusMultiplierSprites)
        .field("meterPopObject", &ReelGameBonusPoolsModule::meterPopObject)
        .field("meterPopDuration", &ReelGameBonusPoolsModule::meterPopDuration)
        .field("meterPopAnimator", &ReelGameBonusPoolsModule::meterPopAnimator)
        .field("meterPopAnimationName", &ReelGameBonusPoolsModule::meterPopAnimationName)
        .field("bonusPoolComponent", &ReelGameBonusPoolsModule::bonusPoolComponent)
        .field("SCATTER_MULTIPLIER_ARRIVE_VO_SOUND_DELAY",
            &ReelGameBonusPoolsModule::SCATTER_MULTIPLIER_ARRIVE_VO_SOUND_DELAY)
        .field("hasWildMutation", &ReelGameBonusPoolsModule::hasWildMutation)
        .field("wildMutationSceneObject", &ReelGameBonusPoolsModule::wildMutationSceneObject)
        .field("wildMutationWaitTime", &ReelGameBonusPoolsModule::wildMutationWaitTime)
        .field("wildMutationDestroyTime", &ReelGameBonusPoolsModule::wildMutationDestroyTime)
        .field("wildMutationSoundKey", &ReelGameBonusPoolsModule::wildMutationSoundKey);
}

void ReelGameBonusPoolsModule::onCreate()
{
    SlotModule::onCreate();
    // The callback is bound to this instance. Without a game or a display controller nothing is
    // registered, and the pool is not played through here.
    if (reelGame && reelGame->outcomeDisplayController)
        reelGame->outcomeDisplayController->setBonusPoolCoroutine({this, &ReelGameBonusPoolsModule::bonusAfterRollup});
}

Routine ReelGameBonusPoolsModule::bonusAfterRollup(Shared<JSON> bonusPoolsJson, int64_t basePayout, int64_t bonusPayout,
    RollupDelegate rollupDelegate, bool doBigWin, BigWinDelegate bigWinDelegate)
{
    // Just the first pool in the object is played. With no data the key is empty and result is
    // null, which the test below turns into a skip.
    const auto [poolKey, result] = firstEntryOf(bonusPoolsJson);
    const Shared<BonusPool> pool = BonusPool::find(poolKey);
    if (pool && result) {
        const List<Shared<JSON>> picks = result->getJsonArray("picks");
        // A pick is an object whose first key names the item. An empty list leaves picked null,
        // and then neither payout branch runs at the end.
        const Shared<BonusPoolItem> picked =
            picks.empty() ? nullptr : pool->findItem(firstEntryOf(picks.front()).first);
        List<Shared<BonusPoolItem>> reveals;
        if (const Shared<JSON> revealed = result->getJSON("reveals")) {
            for (const std::string& key : revealed->getKeyList()) {
                // The key "empty" marks no item of the pool, so it is left out before the lookup.
                if (key != "empty")
                    reveals.push_back(pool->findItem(key));
            }
        }

        Shared<JSON> reevaluations;
        std::string fromSymbol;
        // A picked item with reevaluations takes the symbol to show from the server's data. Any
        // other pick draws one at random from the symbols in view, for the wild that was passed
        // over.
        if (picked && picked->reevaluations) {
            reevaluations = reelGame->outcome->getReevaluations();
            fromSymbol = reevaluations ? reevaluations->getString("from_symbol", "") : "";
        } else {
            const List<std::string> candidates = shownSourceCandidates(*pool);
            // The upper bound of the range is exclusive, so three candidates give an index from 0
            // to 2. With no candidates fromSymbol stays empty.
            if (!candidates.empty())
                fromSymbol = candidates[Random::range(0, candidates.count())];
        }

        reelGame->outcomeDisplayController->clearOutcome();
        if (bonusPoolComponent) {
            bonusPoolComponent->sceneObject()->setActive(true);
            co_yield StartCoroutine(bonusPoolComponent->playBonus(picked, reveals, fromSymbol));
            // The choice is known once playBonus has finished. payMultiplier needs it to start the
            // badge above the object that was picked.
            buttonChoice = bonusPoolComponent->userChoice;
        }

        // The branch follows the data fetched above: cells turn wild when there is some, otherwise
        // a picked item pays its multiplier.
        if (reevaluations)
            co_yield StartCoroutine(reevaluate(reevaluations));
        else if (picked)
            co_yield StartCoroutine(
                payMultiplier(picked->multiplier, basePayout, bonusPayout, rollupDelegate, doBigWin, bigWinDelegate));
    }
    // Stands outside the test on the pool, so the component is also hidden when the pool was
    // unknown or had no result.
    if (bonusPoolComponent)
        bonusPoolComponent->sceneObject()->setActive(false);
}

// Walks the visible symbols reel by reel and collects each name once, so a symbol that fills many
// cells is no likelier to be drawn than one seen once.
List<std::string> ReelGameBonusPoolsModule::shownSourceCandidates(const BonusPool& pool) const
{
    // A pool that can hand out a multiplier is expected to name what its wild never shows; without that, any will do.
    const Shared<BonusPoolItem>& wild = pool.reevaluationItem();
    const std::optional<List<std::string>> noExclusions;
    // The local empty optional gives the reference something to bind to when the pool has no such
    // item. It must live as long as the loop below.
    const std::optional<List<std::string>>& excluded =
        wild && wild->reevaluations ? wild->reevaluations->excludeSymbols : noExclusions;

    List<std::string> names;
    for (const Shared<SlotReel>& reel : reelGame->engine->getReelArray()) {
        for (const Shared<SlotSymbol>& symbol : reel->visibleSymbols) {
            const bool isExcluded = excluded && excluded->contains(symbol->shortServerName());
            // Exclusions are compared by short server name, while the list returned holds full
            // names. A tall symbol is offered through its part in row 1, so its other parts add no
            // names.
            const bool isLowerPart = symbol->isTallSymbolPart() && symbol->getRow() != 1;
            if (!isExcluded && !isLowerPart && !names.contains(symbol->name))
                names.push_back(symbol->name);
        }
    }
    return names;
}

// Multiplies the base payout alone and leaves the bonus payout as it was. The flight needs both
// bonusParent and the spin panel; without either the sounds, credit and rollup still happen.
Routine ReelGameBonusPoolsModule::payMultiplier(int multiplier, int64_t basePayout, int64_t bonusPayout,
    RollupDelegate rollupDelegate, bool doBigWin, BigWinDelegate bigWinDelegate)
{
    const Held<SpinPanel> panel = SpinPanel::instance();
    if (bonusParent && panel) {
        const Ref<Transform> panelTransform = panel->sceneObject()->transform();
        // The badge moves into the panel's space, where badgeX and the destination are measured.
        // Scale and position are set after the change of parent because they are relative to it.
        // Choices 0, 1 and 2 start at x -365, 209 and 783.
        bonusParent->transform()->setParent(panelTransform, Keep::Local);
        bonusParent->transform()->setLocalScale(Vec3::one());
        bonusParent->transform()->setLocalPosition({badgeX(buttonChoice), 0, BADGE_Z});
        if (bonusCharacter) {
            bonusCharacter->transform()->setLocalScale(Vec3::one());
            bonusCharacter->setActive(true);
        }
        // Hidden before the flight, so that playMeterPop switches it on afresh when the badge
        // arrives.
        if (meterPopObject)
            meterPopObject->setActive(false);

        // A single sprite that is renamed for the multiplier takes precedence over the pair of
        // ready-made objects.
        if (bonusSprite) {
            bonusSprite->setSpriteName(formatText(BaseBonusPoolsComponent::MULTIPLIER_SPRITE_FORMAT, multiplier));
            bonusSprite->makePixelPerfect();
        } else if (bonusMultiplierSprites.count() >= 2) {
            const bool isSmall = multiplier < LARGE_MULTIPLIER;
            bonusMultiplierSprites[0]->setActive(isSmall);
            bonusMultiplierSprites[1]->setActive(!isSmall);
        }

        // The label's world position is converted to the panel's local space because the tween
        // below is local. Without a label the badge flies to the panel's origin.
        const Vec3 destination = panel->winningsAmountLabel ? panelTransform->localToWorld().inverse().transformPoint(
                                                                  panel->winningsAmountLabel->transform()->position())
                                                            : Vec3::zero();
        Tween::moveTo(bonusParent, Vec3{destination.x, destination.y, BADGE_Z},
            {.time = FLIGHT_TIME, .ease = Ease::Linear, .local = true});
        if (bonusCharacter)
            Tween::scaleTo(bonusCharacter, Vec3{0.5f, 0.5f, 1}, {.time = FLIGHT_TIME, .ease = Ease::Linear});
        Audio::play(SCATTER_MULTIPLIER_TRAVEL_SOUND_KEY);
        // The tweens are not waited for themselves; this pause of the same length stands in for
        // them.
        co_yield RuxoWaitForSeconds(FLIGHT_TIME);
        co_yield nextFrame;

        if (bonusCharacter)
            bonusCharacter->setActive(false);
    }
    Audio::play(SCATTER_MULTIPLIER_ARRIVE_SOUND_KEY);
    Audio::playWithDelay(SCATTER_MULTIPLIER_ARRIVE_VO_SOUND_KEY, SCATTER_MULTIPLIER_ARRIVE_VO_SOUND_DELAY);
    playMeterPop();

    // With a base of 100, a bonus of 50 and a multiplier of 3, the total goes from 150 to 350, and
    // the 200 between them is credited below.
    const int64_t previousPayout = basePayout + bonusPayout;
    const int64_t newPayout = bonusPayout + basePayout * multiplier;
    // A big win is announced when the caller asks for it or when the new total is strictly above
    // the threshold times the bet.
    if ((doBigWin || newPayout > SpinPanel::betAmount() * Glb::BIG_WIN_THRESHOLD) && bigWinDelegate)
        bigWinDelegate(newPayout);
    // The earlier total counts as paid already, so crediting newPayout whole would pay it twice.
    SlotsPlayer::instance()->credits->add(newPayout - previousPayout, "gravenna bonus", true, true);
    co_yield StartCoroutine(SlotUtils::rollup(previousPayout, newPayout, rollupDelegate, true, 0, true, true));

    // The time already spent in the rollup counts: with a duration of 2 seconds and a rollup of
    // 1.5, about half a second is left to wait.
    if (meterPopObject) {
        // The effect stays its least time in real time, however the game's time runs.
        while (Time::realTime() - meterPopStartTime < meterPopDuration)
            co_yield nextFrame;
        meterPopObject->setActive(false);
    }
    // Takes the badge back from the panel, whether or not it flew.
    if (bonusParent)
        bonusParent->transform()->setParent(sceneObject()->transform(), Keep::Local);
}

void ReelGameBonusPoolsModule::playMeterPop()
{
    if (!meterPopObject)
        return;
    meterPopObject->setActive(true);
    // Inactive children are searched too, so effects on parts that are switched off are also told
    // to play.
    for (const Ref<Particles>& particles : meterPopObject->componentsInChildren<Particles>(Include::Inactive))
        particles->play();
    for (const Ref<ClipPlayer>& clips : meterPopObject->componentsInChildren<ClipPlayer>(Include::Inactive))
        clips->play();
    if (meterPopAnimator && !meterPopAnimationName.empty())
        meterPopAnimator->play(meterPopAnimationName);
    // payMultiplier measures the effect's least time from here.
    meterPopStartTime = Time::realTime();
}

Routine ReelGameBonusPoolsModule::reevaluate(Shared<JSON> reevaluations)
{
    // Cleared for each reevaluation, so that its first symbol can sound again.
    hasPlayedWildSound = false;
    const Shared<JSON> cells = reevaluations->getJSON("cell_reevaluation");
    const List<Shared<SlotReel>> reels = reelGame->engine->getReelArray();
    for (int reel = 0; reel < reels.count(); ++reel) {
        // The server counts reels and cells from 1, and cells from the bottom up: the lowest cell
        // of the first reel is read under "1" and "1".
        const Shared<JSON> rows = cells ? cells->getJSON(std::to_string(reel + 1)) : nullptr;
        if (!rows)
            continue;
        std::string tallName;
        const List<Shared<SlotSymbol>> bottomUp = reels[reel]->visibleSymbolsBottomUp();
        for (int cell = 0; cell < bottomUp.count(); ++cell) {
            if (rows->getString(std::to_string(cell + 1), "").empty())
                continue;
            const Shared<SlotSymbol>& symbol = bottomUp[cell];
            // Going upwards, a part with an animator turns wild itself and clears the name noted
            // below it. A name that is left over belongs to a symbol whose animator was not
            // reached among the listed cells.
            if (symbol->hasAnimator()) {
                co_yield StartCoroutine(turnWild(symbol));
                tallName.clear();
            } else {
                tallName = symbol->name;
            }
        }
        // A cell of a tall symbol turns the whole symbol wild, through the part that carries its animator.
        if (!tallName.empty()) {
            // Parts differ in the last letter of their name, so a name ending in C is looked up
            // with A in its place. symbolList is searched instead of the listed cells, which did
            // not include that part.
            tallName.back() = 'A';
            for (int i = 0; i < reels[reel]->symbolList.count(); ++i) {
                const Shared<SlotSymbol> symbol = reels[reel]->symbolList[i];
                if (symbol->name == tallName && symbol->hasAnimator())
                    co_yield StartCoroutine(turnWild(symbol));
            }
        }
    }

    // Also gives the last effect time to finish: with the default times, 0.4 seconds in turnWild
    // and 1 here outlast the effect's 1 second, so the symbol is wild before the new outcome
    // shows.
    co_yield RuxoWaitForSeconds(REEVALUATION_PAUSE);
    const Ref<OutcomeDisplayController> display = reelGame->outcomeDisplayController;
    // Must come before displayOutcome, which is passed the game's current outcome.
    reelGame->setOutcomeNoExtraProcessing(makeShared<SlotOutcome>(reevaluations));
    display->clearOutcome();
    display->displayOutcome(reelGame->outcome, reelGame->hasAutoSpinsRemaining());

    // The reevaluated outcome's rollup is nested in the spin's, which waits for this routine: it is finalised here.
    while (display->rollupsRunning.count() == 1)
        co_yield nextFrame;
    // Entry 1 is the nested rollup. The loop ends when its flag drops or the entry is gone.
    while (display->rollupsRunning.count() > 1 && display->rollupsRunning[1])
        co_yield nextFrame;
    co_yield StartCoroutine(display->finalizeRollup());
}

// Returns after wildMutationWaitTime, not when the effect is over. With the defaults the next
// symbol starts after 0.4 seconds while this one's effect still has 0.6 to run.
Routine ReelGameBonusPoolsModule::turnWild(Shared<SlotSymbol> symbol)
{
    if (!hasWildMutation) {
        symbol->showWild();
        co_return;
    }
    // With a wait between symbols each one sounds. With no wait they change together, and one
    // sound serves them all.
    if (wildMutationWaitTime > 0 || !hasPlayedWildSound)
        Audio::play(wildMutationSoundKey);
    hasPlayedWildSound = true;
    StartCoroutine(attachWDMutationEffectThenDestroy(symbol));
    co_yield RuxoWaitForSeconds(wildMutationWaitTime);
}

Routine ReelGameBonusPoolsModule::attachWDMutationEffectThenDestroy(Shared<SlotSymbol> symbol)
{
    if (!wildMutationSceneObject)
        co_return;
    const Ref<SceneObject> effect = instantiate(wildMutationSceneObject);
    // The effect takes the position once and is not attached to the symbol, so it would not follow
    // a later move.
    if (const Ref<SceneObject> shown = symbol->getAnimator() ? symbol->getAnimator()->sceneObject() : nullptr)
        effect->transform()->setPosition(shown->transform()->position());
    co_yield RuxoWaitForSeconds(wildMutationDestroyTime);
    destroy(effect);
    symbol->showWild();
}

} // namespace casino
