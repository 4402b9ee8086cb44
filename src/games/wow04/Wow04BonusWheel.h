#pragma once

#include "bonus/ChallengeGame.h"

namespace casino {

/// The double wheel of wow04.
class Wow04BonusWheel : public ChallengeGame {
public:
    // TODO(wow04): the bonus is not built, so it takes no picks.
    void registerPick(const Ref<SceneObject>& pick) {}
    void clickBonusButton(const Ref<SceneObject>& clickedSprite) {}
};

} // namespace casino
