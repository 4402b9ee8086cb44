#pragma once

#include "bonus/ChallengeGame.h"
#include "platform/math/Color.h"

#include <optional>

namespace platform {
class Label;
class TextureWidget;
} // namespace platform

namespace casino {

/// What the wheels of the wow machines share: each is its machine's portal, and may lead on to another bonus.
class WorldOfWheelsBonus : public ChallengeGame {
public:
    /// The colour and position routines move in steps of this length.
    static constexpr float STEP = 1.0f / 60;

protected:
    /// What the end of a wheel leaves for the presenter, beyond what its start has set.
    struct Ending {
        float pause = 1;
        /// Paid when the wheel ends the bonus itself.
        std::optional<int64_t> payout;
        /// Carried to the bonus that follows: the win that it adds to, and the multiplier that it plays at.
        std::optional<int64_t> carried;
        std::optional<int64_t> carryoverMultiplier;
    };

    static void showBaseGame(bool isShown);
    void findFollowUp();
    /// The win counted up, the pause, then the bonus that follows or the end.
    Routine rollUpAndMoveOn(int64_t win, Ref<Label> winLabel);
    Routine rollUpAndMoveOn(int64_t win, Ref<Label> winLabel, Ending ending);
    Routine rollUpAndPause(int64_t win, Ref<Label> winLabel, float pause);
    void moveOn(const Ending& ending);

    /// None, with a message that names the field, when it cannot be made.
    static Ref<SceneObject> createEffect(const Ref<SceneObject>& effectTemplate, const std::string& fieldName,
        int layer, const Ref<Transform>& parent, Vec3 localPosition);
    Routine animateUITextureColor(Ref<TextureWidget> uiTex, Color newColor, float duration);
    Routine animatePositionsInParallelArrays(List<Ref<Transform>> transforms, List<Vec3> newPositions, float duration);

    /// The bonus that follows: "none", "atg" or "freespin".
    std::string subBonusGameType = "none";
};

} // namespace casino
