#include "slots/games/cascade/TumbleSlotBaseGame.h"

#include "core/json/JSON.h"
#include "core/routines/RuxoWaits.h"
#include "lobby/overlay/Overlay.h"
#include "media/audio/Audio.h"
#include "platform/math/Vector.h"
#include "platform/render/Camera.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/widgets/buttons/ImageButton.h"
#include "slots/data/SlotOutcome.h"
#include "slots/data/mutations/MutationManager.h"
#include "slots/display/ReelGameBackground.h"
#include "slots/display/SlotUtils.h"
#include "slots/display/SpinPanel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/games/SlotModule.h"

namespace casino {

REGISTER_COMPONENT(TumbleSlotBaseGame, SlotBaseGame);

void TumbleSlotBaseGame::describe(Description<TumbleSlotBaseGame>& type)
{
    describeCascade(type);
    type.field("paylineCamera", &TumbleSlotBaseGame::paylineCamera)
        .field("disableStopButtonOnPreSpin", &TumbleSlotBaseGame::disableStopButtonOnPreSpin)
        .field("shouldTumblePlayAnticipation", &TumbleSlotBaseGame::shouldTumblePlayAnticipation)
        .field("isBigWinWaitAtEndForSound", &TumbleSlotBaseGame::isBigWinWaitAtEndForSound)
        .field("BIG_WIN_WAIT_AT_END", &TumbleSlotBaseGame::BIG_WIN_WAIT_AT_END)
        .field("BIG_WIN_ROLLUP_TIME", &TumbleSlotBaseGame::BIG_WIN_ROLLUP_TIME);
}

void TumbleSlotBaseGame::slotStartedEventCallback(Shared<JSON> data)
{
    SlotBaseGame::slotStartedEventCallback(data);
    if (paylineCamera && reelGameBackground) {
        Vec3 position = paylineCamera->transform()->localPosition();
        position.y *= reelGameBackground->getVerticalSpacingModifier();
        paylineCamera->transform()->setLocalPosition(position);
    }
    setIsGameBusy(true);
    Overlay::instance()->setButtons(false);
    StartCoroutine(plopSymbols(true));
}

Routine TumbleSlotBaseGame::prespin()
{
    needsToSetRootOutcome = true;
    co_yield StartCoroutine(SlotBaseGame::prespin());
    co_yield StartCoroutine(fadeLastSpin());
    destroySymbols();
    const auto panel = SpinPanel::instance();
    if (disableStopButtonOnPreSpin && panel && panel->stopButton && autoSpins() == 0)
        panel->stopButton->setClickable(false);
}

void TumbleSlotBaseGame::reelsStoppedCallback()
{
    if (outcome->isBonus())
        createBonus();
    StartCoroutine(plopSymbols(false));
}

void TumbleSlotBaseGame::setOutcome(const Shared<SlotOutcome>& nextOutcome)
{
    bonusHits = 1;
    outcome = nextOutcome;
    outcome->printOutcome();
    outcome->processBonus();
    if (std::exchange(needsToSetRootOutcome, false))
        rootOutcome = outcome;
    else
        outcome->setParentOutcome(rootOutcome);
    if (const std::string reelSet = outcome->getReelSet(); !reelSet.empty() && reelSet != currentReelSetName)
        setReelSet(reelSet);
    mutationManager->setMutationsFromOutcome(outcome->getJsonObject());
}

void TumbleSlotBaseGame::startNextAutospin()
{
    bonusHits = 1;
    SlotBaseGame::startNextAutospin();
}

void TumbleSlotBaseGame::doSpecialOnBonusGameStart()
{
    outcomeDisplayController->pauseTumble();
}

void TumbleSlotBaseGame::doSpecialOnBonusGameEnd()
{
    SlotBaseGame::doSpecialOnBonusGameEnd();
    outcomeDisplayController->resumeTumble();
}

float TumbleSlotBaseGame::getBaseRollUpTime(int64_t rollupStart, int64_t rollupEnd) const
{
    if (!isOverBigWinThreshold(rollupEnd - rollupStart))
        return BASE_ROLLUP_TIME;
    return !Audio::muteMusic() && BIG_WIN_ROLLUP_TIME >= 0 ? BIG_WIN_ROLLUP_TIME : USUAL_BIG_WIN_ROLLUP_TIME;
}

void TumbleSlotBaseGame::onCreate()
{
    TumbleGame::onCreate();
    outcomeDisplayController->setTumbleOutcomeCoroutine({this, &TumbleSlotBaseGame::tumbleAfterRollup});
}

Routine TumbleSlotBaseGame::tumbleAfterRollup(List<Shared<JSON>> steps, int64_t basePayout, int64_t bonusPayout,
    RollupDelegate rollupDelegate, bool doBigWin, BigWinDelegate bigWinDelegate, int64_t rollupStart, int64_t rollupEnd)
{
    if (steps.empty())
        co_return;
    const bool playSound = !(playRollupSoundsWithBigWinAnimation && isOverBigWinThreshold(rollupEnd - rollupStart));
    const auto firstRollup = StartCoroutine(SlotUtils::rollup(
        rollupStart, rollupEnd, rollupDelegate, playSound, getBaseRollUpTime(rollupStart, rollupEnd)));
    currentlyTumbling = true;
    for (int step = 0; step < steps.count(); ++step) {
        co_yield StartCoroutine(clearWinners(firstRollup, step == 0));
        setOutcome(makeShared<SlotOutcome>(steps[step]));
        if (outcome->isBonus())
            createBonus();
        co_yield StartCoroutine(plopNewSymbols());
        co_yield StartCoroutine(evaluateStep(TIME_EXTRA_WAIT_ON_SPIN));
    }
    currentlyTumbling = false;

    const bool hasBigWinWait =
        isOverBigWinThreshold(0) && BIG_WIN_WAIT_AT_END >= 0 && !(isBigWinWaitAtEndForSound && Audio::muteSound());
    co_yield RuxoWaitForSeconds(hasBigWinWait ? BIG_WIN_WAIT_AT_END : TIME_TO_WAIT_AT_END);
    co_yield StartCoroutine(outcomeDisplayController->finalizeRollup());
}

Routine TumbleSlotBaseGame::plopSymbols(bool firstTime)
{
    co_yield StartCoroutine(dropAllSymbols());
    if (firstTime) {
        setIsGameBusy(false);
        Overlay::instance()->setButtons(true);
    } else {
        StartCoroutine(doReelsStopped());
    }
}

List<std::string> TumbleSlotBaseGame::scatterWinningNames() const
{
    if (!outcome->isBonus() || !outcome->hasSubOutcomes())
        return outcomeDisplayController->getScatterWinSymbols(outcome);
    List<std::string> names;
    for (const auto& win : outcome->getSubOutcomes())
        names.append(outcomeDisplayController->getScatterWinSymbols(win));
    return names;
}

void TumbleSlotBaseGame::onSymbolDropped(const Shared<SlotSymbol>& symbol)
{
    if (shouldTumblePlayAnticipation && symbol->animator())
        symbol->animateAnticipation();
}

float TumbleSlotBaseGame::dropHeight() const
{
    return MAGIC_DISTANCE * (reelGameBackground ? reelGameBackground->getVerticalSpacingModifier() : 1);
}

} // namespace casino
