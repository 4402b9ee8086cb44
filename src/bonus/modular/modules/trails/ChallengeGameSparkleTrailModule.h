#pragma once

#include "bonus/modular/PickingGameModule.h"
#include "platform/tween/Ease.h"

namespace casino {

/// Sends a sparkle from each picked item to a target of the round, alongside the pick's own reveal.
class ChallengeGameSparkleTrailModule : public PickingGameModule {
public:
    static void describe(Description<ChallengeGameSparkleTrailModule>& type);

    bool needsToExecuteOnItemClick(Shared<ModularChallengeGameOutcomeEntry> pickData) override { return true; }
    Routine executeOnItemClick(Ref<PickingGameBasePickItem> pickItem) override;
    /// `soundPostfix` is taken for callers that name a sound of their own, and not used.
    Routine doSparkleTrail(Ref<SceneObject> startPos, Ref<SceneObject> endPos, bool ignoreZValue, int soundPostfix,
        bool positionBurstAtTrailEnd);
    Routine waitAfterSparkleEffects();

    Ref<SceneObject> sparkleTrailTemplate;
    Ref<SceneObject> targetEndGO;
    Ref<SceneObject> targetBurst;
    bool shouldActivate = true;
    bool shouldClearParticlesWhenTurnedOff = true;
    std::string START_AUDIO = "scatter_multiplier_travel";
    std::string END_AUDIO = "scatter_multiplier_arrive";
    List<std::string> SPARKLE_TRAIL_START_ANIMS;
    List<std::string> SPARKLE_TRAIL_END_ANIMS;
    Ease easeType = Ease::InCubic;
    float SPARKLE_DURATION = 1;
    float WAIT_AFTER_SPARKLE_TIME = 0.2f;
    Ref<SceneObject> sparkleTrailInstance;
};

/// Sends the sparkle only for picks that give extra picks.
class ChallengeGameIncreasePicksSparkleTrailModule : public ChallengeGameSparkleTrailModule {
public:
    static void describe(Description<ChallengeGameIncreasePicksSparkleTrailModule>& type) {}

    bool needsToExecuteOnItemClick(Shared<ModularChallengeGameOutcomeEntry> pickData) override
    {
        return shouldHandle(pickData);
    }
    bool shouldHandle(const Shared<ModularChallengeGameOutcomeEntry>& pickData) const;
};

} // namespace casino
