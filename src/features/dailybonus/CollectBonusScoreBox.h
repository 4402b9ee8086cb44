#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class RichText;
} // namespace platform

namespace casino {

/// One share of the daily bonus, which rolls up in its turn.
class CollectBonusScoreBox : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<CollectBonusScoreBox>& type);

    static constexpr float DELAY = 0.4f;

    Routine rollup(int64_t scoreToRoll, bool shouldPlayStreakSounds);
    void setValueImmediately(int64_t finalScore);

    /// A share that pays nothing turns red.
    void showWhetherEarned(int64_t amount);

    Ref<RichText> bottomInfo;
    Ref<RichText> score;
    Ref<SceneObject> multiplierBurst;
    Ref<SceneObject> middleContents;
    Ref<SceneObject> boxNormal;
    Ref<SceneObject> boxRed;

private:
    void onCreate() override;
};

} // namespace casino
