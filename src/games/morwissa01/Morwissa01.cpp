/*
 * Drives the spin of a slot base game that shows a feature symbol in a pay box. When the reel with
 * the feature's ID stops, the outcome's reevaluation symbols are turned into currentFeature and
 * featureName, and the pay box animation starts. Once the reels have stopped, a routine reads that
 * state to decide how long a bonus is held back and whether the pre-win stays on, then calls the
 * base class's stop handling.
 */
#include "games/morwissa01/Morwissa01.h"

#include "app/GameState.h"
#include "bonus/BonusGameManager.h"
#include "media/audio/Audio.h"
#include "platform/base/Strings.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"
#include "slots/data/SlotOutcome.h"
#include "slots/display/OutcomeDisplayController.h"
#include "slots/display/outlines/SceneObjectPayBoxScript.h"
#include "slots/engine/reels/SlotReel.h"

namespace casino {

REGISTER_COMPONENT(Morwissa01, SlotBaseGame);

namespace {

constexpr int FEATURE_REEL_ID = 1;
constexpr int PRE_WIN_SKIPPING_LINE_LENGTH = 4;
constexpr float BONUS_ANIMATE_SOUND_DELAY = 1.0f;

} // namespace

void Morwissa01::describe(Description<Morwissa01>& type)
{
    type.field("multiplierPayBoxModule", &Morwissa01::multiplierPayBoxModule)
        .field("featureSymbolPayBox", &Morwissa01::featureSymbolPayBox)
        .field("featureSymbolPayboxSizer", &Morwissa01::featureSymbolPayboxSizer);
}

void Morwissa01::onCreate()
{
    SlotBaseGame::onCreate();
    if (featureSymbolPayBox && featureSymbolPayboxSizer)
        featureSymbolPayBox->init(featureSymbolPayboxSizer);
}

Routine Morwissa01::prespin()
{
    // The base prespin finishes first, so the flag set after it stands for the new spin until
    // reelsStoppedCoroutine clears it.
    co_yield StartCoroutine(ReelGame::prespin());
    isPlayingPreWin = true;
}

void Morwissa01::reelsStoppedCallback()
{
    RoutineRunner::instance()->StartCoroutine(reelsStoppedCoroutine());
}

Routine Morwissa01::handleSpecificReelStop(Shared<SlotReel> stoppedReel)
{
    // Reevaluation spins show their feature too.
    if (stoppedReel->reelID == FEATURE_REEL_ID)
        showFeatureSymbol();
    co_return;
}

void Morwissa01::showFeatureSymbol()
{
    using Feature = MultiplierPayBoxDisplayModule::Feature;
    currentFeature = Feature::None;
    // An earlier spin's symbol must not decide this spin's pre-win.
    featureName.clear();
    // A null outcome counts as one without symbols, and only the first symbol is used; an unknown
    // one leaves the feature at None and the name empty.
    const List<std::string> symbols = outcome ? outcome->getReevaluationFeatureSymbols() : List<std::string>{};
    if (symbols.empty())
        return;
    currentFeature = MultiplierPayBoxDisplayModule::getFeatureForSymbol(symbols.front());
    if (currentFeature == Feature::None)
        return;
    featureName = symbols.front();
    if (multiplierPayBoxModule)
        StartCoroutine(multiplierPayBoxModule->playBoxDisplayAnimation(currentFeature != Feature::BN));
    if (currentFeature == Feature::BN)
        StartCoroutine(doPlayBonusAcquiredEffects());
}

Routine Morwissa01::reelsStoppedCoroutine()
{
    const bool isBonus = outcome && outcome->isBonus();
    if (isBonus) {
        Audio::play(Audio::soundMap(BONUS_INIT_SOUND_KEY));
        const std::string gameKey = GameState::gameKey();
        if (containsText(gameKey, "tapatio01") || containsText(gameKey, "gen23")) {
            Audio::play(Audio::soundMap(BONUS_SYMBOL_ANIMATE_SOUND_KEY), 1, 0, BONUS_ANIMATE_SOUND_DELAY);
            co_yield RuxoWaitForSeconds(BONUS_FANFARE_DELAY);
        }
        // This wait comes on top of the fanfare's: with the default 5 seconds and a 2-second
        // animation, the base stop handling starts after about 7 seconds.
        if (multiplierPayBoxModule)
            co_yield RuxoWaitForSeconds(multiplierPayBoxModule->getCurrentFeatureAnimationLength());
    }

    // Decided before the base callback, which carries on with the stop. The flag is cleared only
    // if the name contains W, the outcome has sub-outcomes and there is a line win of length 4.
    if (containsText(featureName, "W") && outcome && outcome->hasSubOutcomes() && outcomeDisplayController
        && outcomeDisplayController->hasLineWinOfLength(outcome, PRE_WIN_SKIPPING_LINE_LENGTH))
        isPlayingPreWin = false;

    SlotBaseGame::reelsStoppedCallback();
    if (!isBonus)
        co_return;
    // With no manager the loop ends at once; otherwise the idle animation waits until the bonus
    // game is loaded.
    while (BonusGameManager::instance() && !BonusGameManager::instance()->isBonusGameLoaded())
        co_yield nextFrame;
    if (multiplierPayBoxModule)
        multiplierPayBoxModule->playFeatureIdleAnim();
}

} // namespace casino
