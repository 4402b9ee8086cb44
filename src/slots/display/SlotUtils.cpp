#include "slots/display/SlotUtils.h"

#include "app/GameState.h"
#include "app/Glb.h"
#include "bonus/ChallengeGame.h"
#include "core/text/CommonText.h"
#include "features/inbox/InboxItem.h"
#include "media/audio/Audio.h"
#include "media/audio/AudioInfo.h"
#include "media/audio/PlayingAudio.h"
#include "media/text/LabelWrapper.h"
#include "media/text/LabelWrapperComponent.h"
#include "platform/base/Format.h"
#include "platform/engine/Time.h"
#include "platform/math/Scalar.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"
#include "platform/text/RichText.h"
#include "platform/widgets/Label.h"
#include "slots/data/SlotGameData.h"
#include "slots/games/FreeSpinGame.h"
#include "slots/games/ReelGame.h"
#include "slots/games/SlotBaseGame.h"
#include "store/CreditsEconomy.h"
#include "ui/touch/TouchInput.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace casino {

namespace {

constexpr int HELD_TOUCH_SPEED = 20;
constexpr float SHORTEST_PLAYED_ROLLUP = 1;
constexpr float LOBBY_ROLLUP_TIME = 1;
/// A count that grows with the bets would run for minutes over a jackpot or a prize won at a small bet, long after the
/// player has looked away; past this it keeps its pace only by counting faster.
constexpr float LONGEST_DERIVED_ROLLUP = 5;

struct RollupPlan {
    std::string soundKey = "rollup_default_loop";
    std::string endSoundKey = "rollup_default_end";
    float specificTime = 0;
    float desiredTime = 0;
    /// A feature module measured the loop itself, as a melody's own length: it is kept off the beat grid, on which a
    /// clip without a beat of its own would only end a whole clip later.
    bool lastsExactly = false;
};

int64_t currentBetAmount()
{
    if (const auto baseGame = SlotBaseGame::instance(); baseGame && baseGame->betAmount() > 0)
        return baseGame->betAmount();

    const auto gift = GameState::giftedBonus();
    if (!gift)
        return 0;
    const auto gameData = SlotGameData::find(gift->slotsGameKey);
    if (!gameData) {
        logError("Could not find SlotGameData for " + gift->slotsGameKey);
        return 0;
    }
    const auto freeSpins = FreeSpinGame::instance();
    return freeSpins ? gameData->baseWager * freeSpins->multiplier() : 0;
}

/// None for a rollup without any sound: one that has no bet, outside the lobby.
std::optional<RollupPlan> planRollup(int64_t payout, float specificTime, bool shouldBigWin,
    const std::string& loopOverride, const std::string& endOverride)
{
    RollupPlan plan{.specificTime = specificTime};
    const int64_t betAmount = currentBetAmount();
    if (betAmount <= 0) {
        if (!GameState::isMainLobby())
            return std::nullopt;
        plan.desiredTime = LOBBY_ROLLUP_TIME;
        if (!loopOverride.empty()) {
            plan.soundKey = loopOverride;
            plan.endSoundKey = endOverride;
        }
        return plan;
    }

    const auto betsWon = static_cast<float>(static_cast<double>(payout) / static_cast<double>(betAmount));
    plan.desiredTime = std::min(std::ceil(betsWon) * Glb::ROLLUP_MULTIPLIER, LONGEST_DERIVED_ROLLUP);

    const auto bonusGame = ChallengeGame::instance();
    const auto reelGame = ReelGame::activeGame();
    if (!loopOverride.empty())
        plan.soundKey = loopOverride;
    else if (bonusGame)
        plan.soundKey = bonusGame->getRollupSound();
    else if (reelGame)
        plan.soundKey = reelGame->getRollupSound(payout, shouldBigWin);

    if (specificTime == 0) {
        // A feature module that knows the length of its own loop for this sound answers it, others -1.
        float tmpSpecificRollupTime = -1;
        if (reelGame)
            tmpSpecificRollupTime = reelGame->getSpecificRollupTime(plan.soundKey);
        if (tmpSpecificRollupTime > 0) {
            plan.specificTime = tmpSpecificRollupTime;
            plan.lastsExactly = true;
        }
    }

    if (!endOverride.empty())
        plan.endSoundKey = endOverride;
    else if (bonusGame)
        plan.endSoundKey = bonusGame->getRollupTermSound();
    else if (reelGame)
        plan.endSoundKey = reelGame->getRollupTermSound(payout, shouldBigWin);
    return plan;
}

void showValue(int64_t value, const Shared<LabelWrapper>& label, const RollupDelegate& callback, bool isCredit)
{
    if (label)
        label->setText(isCredit ? CreditsEconomy::convertCredits(value) : CommonText::formatNumber(value));
    if (callback)
        callback(value);
}

/// A time put on a loop's beat, or as it is where the loop has none.
float onBeat(float timeOnBeat, float time)
{
    return timeOnBeat == 0 ? time : timeOnBeat;
}

/// How long a rollup with this loop lasts. Without sound a given time is kept as it is, and any other is put on the
/// beat that the loop would have. A loop that plays ends on one of its own beats, after a second at least; where no
/// loop was found the time stays as it was asked for, as there is no music for it to end with.
float loopLength(
    bool playSound, const std::string& soundKey, float specificTime, float desiredTime, const Shared<AudioInfo>& loop)
{
    if (!playSound && specificTime > 0)
        return specificTime;
    const float time = specificTime > 0 ? specificTime : desiredTime;
    if (!playSound)
        return onBeat(Audio::getBeatDelay(soundKey, time), time);
    return loop ? std::max(SHORTEST_PLAYED_ROLLUP, Audio::getBeatDelay(loop, time)) : time;
}

/// The length of a rollup of this plan, where `withLoop` gives the length that its loop would make of it. A rollup
/// without a plan plays no sound and lasts the time it was given; one whose loop a feature module measured lasts
/// exactly that, though the loop is still started.
float lengthOf(const std::optional<RollupPlan>& plan, float specificTime, const std::function<float()>& withLoop)
{
    if (!plan)
        return specificTime;
    const float length = withLoop();
    return plan->lastsExactly ? plan->specificTime : length;
}

Routine onRunner(Routine routine)
{
    co_yield RoutineRunner::instance()->StartCoroutine(std::move(routine));
}

} // namespace

Routine SlotUtils::rollup(int64_t start, int64_t end, Shared<LabelWrapper> label, RollupDelegate callback,
    bool playSound, float specificRollupTime, bool shouldSkipOnTouch, bool shouldBigWin,
    std::string rollupOverrideSound, std::string rollupTermOverrideSound, bool isCredit)
{
    const int64_t payout = end - start;
    if (payout < 0)
        logError(formatText(
            "Doing Rollup with an end value that is lower than the start value... Start: {0}, End: {1}", start, end));
    if (payout <= 0)
        co_return;

    playSound = playSound && !Audio::muteSound();
    const auto plan =
        planRollup(payout, specificRollupTime, shouldBigWin, rollupOverrideSound, rollupTermOverrideSound);
    Ref<PlayingAudio> rollupSound;
    const float rollupTime = lengthOf(plan, specificRollupTime, [&] {
        return handleRollupSound(playSound, plan->soundKey, plan->specificTime, plan->desiredTime, rollupSound);
    });
    const int playCount = rollupSound ? rollupSound->playCount() : 0;

    for (float age = 0; age < rollupTime;) {
        const int timeMultiplier = TouchInput::isTouchDown ? HELD_TOUCH_SPEED : 1;
        age += Time::delta() * timeMultiplier;
        co_yield nextFrame;

        if (TouchInput::didTap && shouldSkipOnTouch)
            age = rollupTime;
        // Single precision can round a large payout upwards, and the count must never pass its end.
        const auto counted = static_cast<int64_t>(clamp01(age / rollupTime) * static_cast<float>(payout));
        showValue(start + std::min(counted, payout), label, callback, isCredit);
    }
    showValue(end, label, callback, isCredit);

    // Without an end sound to take over, the loop is left to play on.
    if (!rollupSound || plan->endSoundKey.empty())
        co_return;
    // Another sound may have aborted the loop and been given its player.
    const bool isStillOurLoop = rollupSound->isPlaying() && rollupSound->playCount() == playCount;
    Audio::play(plan->endSoundKey);
    if (isStillOurLoop && rollupSound->playCount() == playCount)
        Audio::stopSound(rollupSound);
}

Routine SlotUtils::rollup(int64_t start, int64_t end, RollupDelegate callback, bool playSound, float specificRollupTime,
    bool shouldSkipOnTouch, bool shouldBigWin, std::string rollupOverrideSound, std::string rollupTermOverrideSound,
    bool isCredit)
{
    return onRunner(rollup(start, end, Shared<LabelWrapper>(), callback, playSound, specificRollupTime,
        shouldSkipOnTouch, shouldBigWin, rollupOverrideSound, rollupTermOverrideSound, isCredit));
}

Routine SlotUtils::rollup(int64_t start, int64_t end, Ref<Label> label, bool playSound, float specificRollupTime,
    bool shouldSkipOnTouch, bool shouldBigWin, std::string rollupOverrideSound, std::string rollupTermOverrideSound,
    bool isCredit)
{
    return onRunner(rollup(start, end, makeShared<LabelWrapper>(label), RollupDelegate(), playSound, specificRollupTime,
        shouldSkipOnTouch, shouldBigWin, rollupOverrideSound, rollupTermOverrideSound, isCredit));
}

Routine SlotUtils::rollup(int64_t start, int64_t end, Ref<RichText> label, bool playSound, float specificRollupTime,
    bool shouldSkipOnTouch, bool shouldBigWin, std::string rollupOverrideSound, std::string rollupTermOverrideSound,
    bool isCredit)
{
    return onRunner(rollup(start, end, makeShared<LabelWrapper>(label), RollupDelegate(), playSound, specificRollupTime,
        shouldSkipOnTouch, shouldBigWin, rollupOverrideSound, rollupTermOverrideSound, isCredit));
}

Routine SlotUtils::rollup(int64_t start, int64_t end, Ref<LabelWrapperComponent> label, bool playSound,
    float specificRollupTime, bool shouldSkipOnTouch, bool shouldBigWin, std::string rollupOverrideSound,
    std::string rollupTermOverrideSound, bool isCredit)
{
    return onRunner(rollup(start, end, label ? label->labelWrapper() : nullptr, RollupDelegate(), playSound,
        specificRollupTime, shouldSkipOnTouch, shouldBigWin, rollupOverrideSound, rollupTermOverrideSound, isCredit));
}

float SlotUtils::rollupTime(int64_t payout, bool playSound, float specificRollupTime, bool shouldBigWin,
    const std::string& rollupOverrideSound, const std::string& rollupTermOverrideSound)
{
    if (payout <= 0)
        return 0;
    playSound = playSound && !Audio::muteSound();
    const auto plan =
        planRollup(payout, specificRollupTime, shouldBigWin, rollupOverrideSound, rollupTermOverrideSound);
    return lengthOf(plan, specificRollupTime, [&] {
        const auto loop = playSound ? Audio::peekPlayable(plan->soundKey) : nullptr;
        return loopLength(playSound, plan->soundKey, plan->specificTime, plan->desiredTime, loop);
    });
}

float SlotUtils::handleRollupSound(bool playSound, const std::string& soundKey, float specificRollupTime,
    float desiredRollupTime, Ref<PlayingAudio>& rollupSound)
{
    rollupSound = playSound ? Audio::play(soundKey) : nullptr;
    const auto loop = rollupSound ? rollupSound->audioInfo() : nullptr;
    return loopLength(playSound, soundKey, specificRollupTime, desiredRollupTime, loop);
}

std::string SlotUtils::getBaseSymbolName(const std::string& symbolName)
{
    return symbolName.substr(0, symbolName.find('-'));
}

} // namespace casino
