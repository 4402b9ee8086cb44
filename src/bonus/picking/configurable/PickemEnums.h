#pragma once

#include "platform/base/EnumNames.h"

namespace casino {

/// Which kind of bonus outcome a round reads.
enum class BonusOutcomeTypeEnum {
    /// The round plays the outcome that the game was started with.
    Undefined = -1,
    NewBaseBonusGameOutcomeType = 0,
    PickemOutcomeType = 1,
    WheelOutcomeType = 2,
};

/// What one pick does in a round.
enum class PickemStageType {
    None = -1,
    CreditsWithJackpotAdvanceAndBadEnd = 0,
    SinglePickCreditsOrMultiplier = 1,
    CreditsOrFightWithLoseOrMultiplier = 2,
    SinglePickAdvance = 3,
    CreditsOrAdvanceOrJackpotEnd = 4,
    RetreatOrEnd = 5,
    MultiplierAdvanceOrIncreaseWithCreditsOnEnd = 6,
    CreditsWithAdvanceAndBadEnd = 7,
    FindToAdvanceWithCreditsAndBadEnd = 8,
    PickNumPicks = 9,
    CreditsAndMultipliers = 10,
    CreditsThenMultiplierThenTotal = 11,
    FindJackpotWithCreditsAndBadEnd = 12,
    SinglePickAdvanceWithCreditsOrCollectAllOrBadEnd = 13,
    JackpotLadder = 14,
};

/// What happens when a round runs out of picks.
enum class NextStageRule {
    NextStage = 0,
    LastStage = 1,
    /// The round's own pick chooses how far the game moves on.
    NextStagePlusCurrentPick = 2,
};

/// The game events on which a round's scene sounds and animations may play.
enum class PickemPlayType {
    Bad = 0,
    Good = 1,
    Jackpot = 2,
    Credits = 3,
    PostCreditsReveal = 4,
    PreCreditsReveal = 5,
    PostGoodReveal = 6,
    PreGoodReveal = 7,
    PostBadReveal = 8,
    PreBadReveal = 9,
    PostJackpotReveal = 10,
    PreJackpotReveal = 11,
    Idle = 12,
    Reveal = 13,
    NonPickReveal = 14,
    PickMe = 15,
    Pick = 16,
    Advance = 17,
    Special1 = 18,
    DuringRollup = 19,
    OnIncrementMultiplier = 20,
    Multiplier = 21,
    StringMatched = 22,
    IsStringMatched = 23,
    Transition = 24,
};

ENUM_NAMES(BonusOutcomeTypeEnum, Undefined, NewBaseBonusGameOutcomeType, PickemOutcomeType, WheelOutcomeType);
ENUM_NAMES(PickemStageType, None, CreditsWithJackpotAdvanceAndBadEnd, SinglePickCreditsOrMultiplier,
    CreditsOrFightWithLoseOrMultiplier, SinglePickAdvance, CreditsOrAdvanceOrJackpotEnd, RetreatOrEnd,
    MultiplierAdvanceOrIncreaseWithCreditsOnEnd, CreditsWithAdvanceAndBadEnd, FindToAdvanceWithCreditsAndBadEnd,
    PickNumPicks, CreditsAndMultipliers, CreditsThenMultiplierThenTotal, FindJackpotWithCreditsAndBadEnd,
    SinglePickAdvanceWithCreditsOrCollectAllOrBadEnd, JackpotLadder);
ENUM_NAMES(NextStageRule, NextStage, LastStage, NextStagePlusCurrentPick);
ENUM_NAMES(PickemPlayType, Bad, Good, Jackpot, Credits, PostCreditsReveal, PreCreditsReveal, PostGoodReveal,
    PreGoodReveal, PostBadReveal, PreBadReveal, PostJackpotReveal, PreJackpotReveal, Idle, Reveal, NonPickReveal,
    PickMe, Pick, Advance, Special1, DuringRollup, OnIncrementMultiplier, Multiplier, StringMatched, IsStringMatched,
    Transition);

} // namespace casino
