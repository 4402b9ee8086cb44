/*
 * Runs a bonus of free spins from its setup to its last spin. initFreespins() reads the pay table,
 * builds the engine and the win display and runs the modules' start hooks; only then does update()
 * start the game and drive the engine. When the win display releases a spin, the game goes on to a
 * respin, to the next free spin, or waits in update() for the engine to fall idle. A win is held
 * in lastPayoutRollupValue until its rollup ends and then joins runningPayoutRollupValue. The
 * bonus panel may be absent, so it is checked for before it is written to.
 */
#include "slots/games/FreeSpinGame.h"

#include "app/GameState.h"
#include "app/loading/Loading.h"
#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/BonusGameType.h"
#include "bonus/BonusSpinPanel.h"
#include "bonus/outcomes/FreeSpinsOutcome.h"
#include "core/json/JSON.h"
#include "core/scene/CommonSceneObject.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "platform/sound/Sounds.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "slots/data/PayTable.h"
#include "slots/data/ReelData.h"
#include "slots/data/ReelStrip.h"
#include "slots/data/SlotGameData.h"
#include "slots/data/SlotOutcome.h"
#include "slots/data/mutations/MutationManager.h"
#include "slots/display/AnimatorFreespinEffect.h"
#include "slots/display/FreeSpinEffect.h"
#include "slots/display/OutcomeDisplayController.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/games/ReelGame.h"
#include "slots/games/SlotBaseGame.h"
#include "slots/modules/GrantFreespinsModule.h"
#include "store/CreditsEconomy.h"
#include "store/vip/GiftedSpinsVipMultiplier.h"

namespace casino {

REGISTER_COMPONENT(FreeSpinGame, ReelGame);

namespace {

void showPanelMessage(const std::string& message)
{
    if (const auto panel = BonusSpinPanel::instance())
        panel->messageLabel->setText(message);
}

} // namespace

void FreeSpinGame::describe(Description<FreeSpinGame>& type)
{
    type.field("freeSpinAnimation", &FreeSpinGame::freeSpinAnimation)
        .field("hideFreeSpinPannel", &FreeSpinGame::hideFreeSpinPannel)
        .field("shouldHideBonusGamePresenterWings", &FreeSpinGame::shouldHideBonusGamePresenterWings)
        .field("spinsRemainingLabelLocalizationKey", &FreeSpinGame::spinsRemainingLabelLocalizationKey)
        .field("hasLingeringMutations", &FreeSpinGame::hasLingeringMutations)
        .field("reelDelay", &FreeSpinGame::reelDelay)
        .field("reelSpinDelay", &FreeSpinGame::reelSpinDelay)
        .field("shouldPlayFreespinIntro", &FreeSpinGame::shouldPlayFreespinIntro)
        .field("shouldQueueFreespinAfterFreespinIntro", &FreeSpinGame::shouldQueueFreespinAfterFreespinIntro)
        .field("FREESPIN_INTRO_DELAY", &FreeSpinGame::FREESPIN_INTRO_DELAY)
        .field("delayBonusSummaryVo", &FreeSpinGame::delayBonusSummaryVo);
}

// The cameras stay off until initFreespins() has built the reels. instance() gives this game from
// here on, so a caller that needs it ready must also look at didInit.
void FreeSpinGame::onCreate()
{
    ReelGame::onCreate();
    current = this;
    CommonSceneObject::disableCameras(sceneObject());
}

// The count is kept in every case. Only the panel is passed over, when endless mode shows its dash
// there or a module uses the counter for something else.
void FreeSpinGame::setNumberOfFreespinsRemaining(int count)
{
    _numberOfFreespinsRemaining = count;
    if (const auto panel = BonusSpinPanel::instance(); panel && !endlessMode && isCounterOfSpins)
        panel->spinCountLabel->setText(std::to_string(count));
}

void FreeSpinGame::enterEndlessMode()
{
    // Keeps later calls of setNumberOfFreespinsRemaining() from writing a number over the dash.
    endlessMode = true;
    if (const auto panel = BonusSpinPanel::instance())
        panel->spinCountLabel->setText("-");
}

// The steps lean on each other. readPaytable() fills defaultReelSetName for setReelSet(), and the
// engine must exist before the reel set and the win display use it. setUpMultipliers() follows
// createOutcomeDisplay() because setMultiplier() hands the value only to a display that is already
// there.
void FreeSpinGame::initFreespins()
{
    if (didInit) {
        logError("Trying to init freespins game twice!");
        return;
    }
    if (const auto panel = BonusSpinPanel::instance()) {
        panel->messageLabel->setText(Localize::text("good_luck"));
        panel->winningsAmountLabel->setText(CreditsEconomy::convertCredits(0));
    }
    Sounds::instance().masterVolume = 1;
    setReelStopOrder();
    mutationManager = makeShared<MutationManager>(hasLingeringMutations);

    setEngine(readPaytable());
    engine->progressiveThreshold = progressiveThreshold;
    setReelSet(defaultReelSetName);
    engine->setReelsStoppedCallback({this, &FreeSpinGame::reelsStoppedCallback});
    createOutcomeDisplay();
    setUpMultipliers();
    setSwipeableReels();
    if (hasMultipleLinkedReelSets)
        findLinkedReelStarts();

    CommonSceneObject::enableCameras(sceneObject());
    applyInitialReelStops();
    // didInit turns true only at the end of this routine, so update() neither starts the game nor
    // drives the engine while the modules' hooks are running, even over many frames.
    StartCoroutine(playGameStartModules());
}

// Besides giving the key, it sets the outcomes to play, the bonus pay table, the default reel set
// and the spin count, which the later steps of initFreespins() rely on.
std::string FreeSpinGame::readPaytable()
{
    const Held<BonusGameManager> manager = BonusGameManager::instance();
    freeSpinsOutcomes = manager->outcomes.at(BonusGameType::GIFTING).as<FreeSpinsOutcome>();
    const Shared<JSON>& paytable = freeSpinsOutcomes->paytable;

    const std::string payTableKey = paytable->getString("free_spin_pay_table");
    manager->currentBonusPaytable = PayTable::find(payTableKey);
    defaultReelSetName = paytable->getString(BASE_FREESPIN_REEL_SET_KEY);
    _payTableFreeSpinCount = paytable->getInt("free_spins", ENDLESS_SPINS);
    setNumberOfFreespinsRemaining(_payTableFreeSpinCount);
    // A pay table without a count gives -1 and lands here, as do 0 and 1. A count of 10 is shown
    // and counted down instead.
    if (_payTableFreeSpinCount <= 1)
        enterEndlessMode();
    return payTableKey;
}

void FreeSpinGame::setEngine(const std::string& payTableKey)
{
    engine = makeShared<SlotEngine>(Ref<ReelGame>(this), payTableKey);
}

void FreeSpinGame::createOutcomeDisplay()
{
    outcomeDisplayController = sceneObject()->componentOrAdd<OutcomeDisplayController>();
    outcomeDisplayController->init(engine);
    outcomeDisplayController->setSpinBlockReleaseCallback({this, &FreeSpinGame::onOutcomeSpinBlockRelease});
    outcomeDisplayController->setPayoutRollupCallback(
        {this, &FreeSpinGame::onPayoutRollup}, {this, &FreeSpinGame::onEndRollup});
}

// The base game is asked for its multiplier only when the spins are no gift. Gifted spins take the
// VIP multiplier while that is active, or else the one in the game's data.
void FreeSpinGame::setUpMultipliers()
{
    if (!GameState::giftedBonus())
        setMultiplier(SlotBaseGame::instance()->multiplier());
    else if (GiftedSpinsVipMultiplier::isActive())
        setMultiplier(GiftedSpinsVipMultiplier::playerMultiplier);
    else
        setMultiplier(SlotGameData::find(currentGameKey())->giftBetMultiplier);

    if (BonusGamePresenter::carryoverMultiplier > 0) {
        BonusGamePresenter::instance()->useMultiplier = true;
        // A carryover of 4 makes the multiplier 5. With a carryover of 0 both settings stay as
        // they were.
        BonusGameManager::instance()->currentMultiplier = BonusGamePresenter::carryoverMultiplier + 1;
    }
}

// With a base multiplier of 20, spins that play at 1 under a bonus multiplier of 20 are converted,
// since 1 x 20 is 20. Spins that play at 20 already show the bet, and spins at 1 under a bonus
// multiplier of 3 do not add up to it, so both keep their figures. When either game or the manager
// is missing, the figure also comes back unchanged.
int64_t FreeSpinGame::shownAsPaid(int64_t credits)
{
    const Held<FreeSpinGame> game = instance();
    const Held<SlotBaseGame> baseGame = SlotBaseGame::instance();
    const Held<BonusGameManager> manager = BonusGameManager::instance();
    if (!game || !baseGame || !manager)
        return credits;
    // A multiplier that the bonus adds on top of spins played at the bet is told as a step of its own at the end.
    if (game->multiplier() >= baseGame->multiplier()
        || game->multiplier() * manager->currentMultiplier != baseGame->multiplier())
        return credits;
    return BonusGamePresenter::paidFor(credits);
}

void FreeSpinGame::findLinkedReelStarts()
{
    for (const Shared<SlotReel>& reel : engine->getReelArray()) {
        // reelSyncedTo() counts from 1 and the list from 0, so a reel synced to 3 adds index 2. A
        // value of 0 or less names no reel, and a start shared by several reels is added once.
        const int start = reel->reelSyncedTo() - 1;
        if (start >= 0 && !linkedReelStartingReelIndices.contains(start))
            linkedReelStartingReelIndices.push_back(start);
    }
}

Routine FreeSpinGame::playGameStartModules()
{
    co_yield StartCoroutine(executeGameStartModules());
    didInit = true;
}

void FreeSpinGame::update()
{
    ReelGame::update();
    if (!didInit)
        return;
    // startGame() sets _didStart. An override that leaves it false would be called again every
    // frame.
    if (!_didStart)
        startGame();
    engine->frameUpdate();
    // Picks up a spin that onOutcomeSpinBlockRelease() had to put off. The reminder is cleared
    // first, or each idle frame would start another spin.
    if (_autoSpinReminder && !isEngineBusy() && !hasReevaluationSpinsRemaining()) {
        _autoSpinReminder = false;
        startNextFreespin();
    }
}

bool FreeSpinGame::isEngineBusy() const
{
    return engine->animationCount > 0 || engine->effectInProgress;
}

void FreeSpinGame::startGame()
{
    // From here ReelGame::activeGame() can give this game instead of the base game, and running
    // out of spins ends the game.
    hasFreespinGameStarted = true;
    if (shouldPlayFreespinIntro)
        playIntroSound();
    _didStart = true;
    StartCoroutine(startAnimationAndSpin());
}

// A queued intro takes the music's place at once, and beginFreeSpinMusic() then uses the switch
// that is not immediate. Otherwise the intro plays as a sound of its own after its delay.
void FreeSpinGame::playIntroSound()
{
    if (!Audio::canSoundBeMapped(FREESPIN_INTRO))
        logWarning(formatText("The isFreespinIntro flag is true but the sound key {0} is not mapped!", FREESPIN_INTRO));
    else if (shouldQueueFreespinAfterFreespinIntro)
        Audio::switchMusicKeyImmediate(Audio::soundMap(FREESPIN_INTRO), 0);
    else
        Audio::playWithDelay(Audio::soundMap(FREESPIN_INTRO), FREESPIN_INTRO_DELAY);
}

Routine FreeSpinGame::startAnimationAndSpin()
{
    while (Loading::isLoading())
        co_yield nextFrame;
    if (freeSpinAnimation)
        StartCoroutine(showAdditionalInformation());
    co_yield RuxoWaitForSeconds(reelSpinDelay);
    co_yield StartCoroutine(playIntroAnimation());
    beginFreeSpinMusic();
    // The reminder is not set on this path, so an effect that is still running has to be waited
    // out here before the first spin.
    while (engine->effectInProgress)
        co_yield nextFrame;
    startNextFreespin();
}

void FreeSpinGame::beginFreeSpinMusic()
{
    if (cameFromTransition)
        return;
    if (const std::string voice = Audio::soundMap(FREE_SPINS_INTRO_VO_KEY); !Audio::isPlaying(voice))
        Audio::play(voice);
    const std::string music = Audio::soundMap(FREE_SPINS_BG_MUSIC_KEY);
    if (shouldQueueFreespinAfterFreespinIntro)
        Audio::switchMusicKey(music, 0);
    else
        Audio::switchMusicKeyImmediate(music, 0);
}

void FreeSpinGame::startNextFreespin()
{
    // Every way on from a spin comes here, whether it won or not, so the word is said once for them all.
    if (_isHoldingRespinsWord)
        return;
    // Suppose 500 was won before the spin and, after its respins, the total is still 500. The
    // first pass sets the flag, starts the message and returns. The message's routine calls back,
    // the exchange now gives true, and the pass falls through to start the spin.
    if (didRespinsComeToNothing(_wonBeforeThisSpin) && !std::exchange(_hasSaidRespinsCameToNothing, true)) {
        StartCoroutine(sayRespinsCameToNothing());
        return;
    }
    _hasSaidRespinsCameToNothing = false;
    // Taken before the next spin can win, as the mark that its respins are measured against.
    _wonBeforeThisSpin = runningPayoutRollupValue;
    payoutCarriedOver = 0;
    ReelGame::startNextFreespin();
}

// While the word is held, other calls of startNextFreespin() return at once, so the wait leads to
// one spin and not several. The hold must be lifted before the call below, or that would return
// too.
Routine FreeSpinGame::sayRespinsCameToNothing()
{
    _isHoldingRespinsWord = true;
    showPanelMessage(Localize::text("bonus_no_win"));
    co_yield RuxoWaitForSeconds(EMPTY_RESPINS_WORD_TIME);
    _isHoldingRespinsWord = false;
    startNextFreespin();
}

bool FreeSpinGame::startFreespinWithoutBonuses()
{
    lastPayoutRollupValue = 0;
    matchFreespinCountToServer();
    // In endless mode any count but 0 goes on and none is taken off below, so the match with the
    // server's spins has to come first: it is what can bring the count to 0 and end the game.
    const bool spinsLeft = hasFreespinsSpinsRemaining() || (endlessMode && numberOfFreespinsRemaining() != 0);
    if (spinsLeft) {
        // Read before the count goes down: with 1 left this is the last spin, and the counter then
        // drops to 0.
        if (numberOfFreespinsRemaining() == 1 && !endlessMode)
            showPanelMessage(Localize::text("last_spin"));
        else if (additionalInfo.empty())
            showPanelMessage(Localize::text("good_luck"));
        if (!endlessMode)
            setNumberOfFreespinsRemaining(numberOfFreespinsRemaining() - 1);

        engine->spinReels();
        clearOutcome();
        outcome = freeSpinsOutcomes->getNextEntry();
        StartCoroutine(showAdditionalInformation());
    } else if (hasFreespinGameStarted) {
        gameEnded();
    }
    if (outcome)
        mutationManager->setMutationsFromOutcome(outcome->getJsonObject(), false);
    return spinsLeft;
}

void FreeSpinGame::startSpinReels()
{
    engine->spinReels();
}

Shared<SlotOutcome> FreeSpinGame::peekNextOutcome()
{
    return freeSpinsOutcomes->lookAtNextEntry();
}

void FreeSpinGame::startNextReevaluationSpin()
{
    lastPayoutRollupValue = 0;
    ReelGame::startNextReevaluationSpin();
}

void FreeSpinGame::reevaluationReelStoppedCallback()
{
    StartCoroutine(reevaluationReelStoppedCoroutine());
}

Routine FreeSpinGame::reevaluationReelStoppedCoroutine()
{
    // The routine keeps its own reference, so the respin it checks against stays the same if the
    // member changes during the wait. The sticky symbols are handled first because the check
    // compares the visible symbols with the reevaluated matrix.
    if (const Shared<SlotOutcome> respin = _currentReevaluationSpin) {
        co_yield StartCoroutine(handleReevaluationStickySymbols(respin));
        engine->validateVisibleSymbolsAgainstData(respin->getReevaluatedSymbolMatrix());
    }
    StartCoroutine(handleReevaluationReelStop());
}

// Moves the win into the running total and zeroes it in one step, so it cannot be counted twice:
// 300 running and 200 just won become 500 and 0.
Routine FreeSpinGame::onEndRollup(bool isAllowingContinueWhenReady)
{
    runningPayoutRollupValue += std::exchange(lastPayoutRollupValue, 0);
    co_yield StartCoroutine(waitForModulesAfterPaylines(true));
}

// Respins belong to the current spin, so they go before the next free spin. If the engine is busy,
// the reminder leaves the start to update().
void FreeSpinGame::onOutcomeSpinBlockRelease()
{
    if (hasReevaluationSpinsRemaining())
        startNextReevaluationSpin();
    else if (isEngineBusy())
        _autoSpinReminder = true;
    else
        startNextFreespin();
}

Routine FreeSpinGame::showUpdatedSpins(int numberOfSpins)
{
    Audio::play("cheer_a");
    Audio::play(Audio::soundMap("freespin_spins_added"));
    Audio::play(Audio::soundMap("freespin_spins_added_vo"));

    // With a GrantFreespinsModule on the machine only the sounds come from here; the count is left
    // to the module.
    if (!sceneObject()->component<GrantFreespinsModule>()) {
        if (freeSpinAnimation)
            co_yield StartCoroutine(playAddedSpinsEffect(numberOfSpins));
        else
            logError("Should be updating number of freespins, but unsure how.");
    }
    co_yield nextFrame;
}

Routine FreeSpinGame::playAddedSpinsEffect(int numberOfSpins)
{
    const Ref<SceneObject> banner = instantiate(freeSpinAnimation);
    banner->setActive(true);
    BonusGameManager::instance()->attachTextOverlay(banner);
    Audio::tryToPlaySoundMap(RETRIGGER_BANNER_SOUND);

    if (const auto flight = banner->component<AnimatorFreespinEffect>()) {
        // Makes the engine count as busy, which holds back the next spin until the banner has
        // finished and is gone.
        engine->effectInProgress = true;
        flight->numberOfSpinsToAdd = numberOfSpins;
        co_yield StartCoroutine(flight->doAdditionalEffects());
        destroy(banner);
        engine->effectInProgress = false;
        if (const std::string music = Audio::soundMap(FREE_SPINS_BG_MUSIC_KEY); !Audio::isPlaying(music))
            Audio::play(music);
    } else if (const auto text = banner->componentInChildren<FreeSpinEffect>()) {
        // This kind of banner is not handed the count to add up, so the counter is raised here
        // before its text animates.
        setNumberOfFreespinsRemaining(numberOfFreespinsRemaining() + numberOfSpins);
        co_yield StartCoroutine(text->startTextAnimation(FreeSpinEffect::AnimationType::SpinIncrease, numberOfSpins));
    }
}

} // namespace casino
