#pragma once

#include "bonus/ChallengeGameMultiplierHelper.h"
#include "bonus/modular/ChallengeGameModule.h"

namespace platform {
class Animator;
}

namespace casino {

/// Starts a state as the round is set up.
class ChallengeGameAnimateOnInitModule : public ChallengeGameModule {
public:
    static void describe(Description<ChallengeGameAnimateOnInitModule>& type);

    void executeOnRoundInit(Ref<ModularChallengeGameVariant> round) override;

    Ref<Animator> targetAnimator;
    std::string ANIMATION_NAME = "intro";
};

/// Plays a state as the round starts, and waits for it.
class ChallengeGameAnimateOnStartModule : public ChallengeGameModule {
public:
    static void describe(Description<ChallengeGameAnimateOnStartModule>& type);

    bool needsToExecuteOnRoundStart() override { return true; }
    Routine executeOnRoundStart() override;

    Ref<Animator> targetAnimator;
    std::string ANIMATION_NAME = "intro";
};

/// Plays its list as the round starts, and waits for it.
class ChallengeGameAnimateOnStartRoundModule : public ChallengeGameModule {
public:
    static void describe(Description<ChallengeGameAnimateOnStartRoundModule>& type);

    bool needsToExecuteOnRoundStart() override { return true; }
    Routine executeOnRoundStart() override;

    AnimationListController::AnimationInformationList animationInformation;
};

/// As the round starts, plays the list that goes with the game's multiplier.
class ChallengeGameAnimateOnStartRoundByMultiplierValueModule : public ChallengeGameAnimateOnStartRoundModule {
public:
    static void describe(Description<ChallengeGameAnimateOnStartRoundByMultiplierValueModule>& type);

    Routine executeOnRoundStart() override;

    List<ChallengeGameMultiplierHelper::MultiplierAnimationInfoList> transitionByMultiplier;
};

/// As a round of a given name starts, plays the lists given for that name, one after another.
class ChallengeGameAnimateOnSpecificRoundStart : public ChallengeGameModule {
public:
    static void describe(Description<ChallengeGameAnimateOnSpecificRoundStart>& type);

    struct RoundIntroAnimationInfo {
        static void describe(Description<RoundIntroAnimationInfo>& type);

        std::string ROUND_NAME;
        AnimationListController::AnimationInformationList animationInformation;
    };

    bool needsToExecuteOnRoundStart() override { return true; }
    Routine executeOnRoundStart() override;

    List<RoundIntroAnimationInfo> introAnimationNamesByVariant;
};

/// Plays its list as the round ends, when another round follows, when the game ends, or both.
class ChallengeGameAnimateOnRoundEndModule : public ChallengeGameModule {
public:
    static void describe(Description<ChallengeGameAnimateOnRoundEndModule>& type);

    bool needsToExecuteOnRoundEnd(bool isEndOfGame) override
    {
        return isEndOfGame ? shouldPlayOnEndGame : shouldPlayOnAdvanceRound;
    }
    Routine executeOnRoundEnd(bool isEndOfGame) override;

    AnimationListController::AnimationInformationList animationInformation;
    bool shouldPlayOnAdvanceRound = true;
    bool shouldPlayOnEndGame = true;
};

/// As the round ends, plays the list that goes with the game's multiplier.
class ChallengeGameAnimateOnRoundEndByMultiplierValueModule : public ChallengeGameAnimateOnRoundEndModule {
public:
    static void describe(Description<ChallengeGameAnimateOnRoundEndByMultiplierValueModule>& type);

    Routine executeOnRoundEnd(bool isEndOfGame) override;

    List<ChallengeGameMultiplierHelper::MultiplierAnimationInfoList> transitionByMultiplier;
};

/// Hints at intervals while the round waits for the player, until the round ends.
class ChallengeGameAnimateOnIdleModule : public ChallengeGameModule {
public:
    static void describe(Description<ChallengeGameAnimateOnIdleModule>& type);

    bool needsToExecuteOnRoundStart() override { return true; }
    Routine executeOnRoundStart() override;
    bool needsToExecuteOnRoundEnd(bool isEndOfGame) override { return true; }
    Routine executeOnRoundEnd(bool isEndOfGame) override;

    Ref<Animator> targetAnimator;
    std::string IDLE_ANIMATION_NAME = "spin_pickme";
    float ANIMATION_INTERVAL = 3.5f;
    bool isIdle = true;

private:
    Routine idleLoop();
};

} // namespace casino
