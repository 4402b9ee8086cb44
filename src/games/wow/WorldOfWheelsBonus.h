#pragma once

#include "bonus/ChallengeGame.h"
#include "platform/math/Color.h"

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
    static void showBaseGame(bool isShown);
    void findFollowUp();
    Routine rollUpAndMoveOn(int64_t win, Ref<Label> winLabel);

    /// None, with a message that names the field, when it cannot be made.
    static Ref<SceneObject> createEffect(const Ref<SceneObject>& effectTemplate, const std::string& fieldName,
        int layer, const Ref<Transform>& parent, Vec3 localPosition);
    Routine animateUITextureColor(Ref<TextureWidget> uiTex, Color newColor, float duration);
    Routine animatePositionsInParallelArrays(List<Ref<Transform>> transforms, List<Vec3> newPositions, float duration);

    /// The bonus that follows: "none", "atg" or "freespin".
    std::string subBonusGameType = "none";
};

} // namespace casino
