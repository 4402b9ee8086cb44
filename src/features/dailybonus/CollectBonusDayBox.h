#pragma once

#include "platform/math/Color.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class RichText;
} // namespace platform

namespace casino {

/// One day of the streak in the collect-bonus dialog.
class CollectBonusDayBox : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<CollectBonusDayBox>& type);

    static constexpr float STREAK_ALPHA = 0.5f;

    /// Takes the look of a passed day, today or a coming day. Days count from 0.
    void init(int dayNum);

    Ref<RichText> dayCount;
    Ref<RichText> score;
    Ref<RichText> scoreInactive;
    Ref<RichText> dayText;
    Ref<SceneObject> calendarSprite;
    Color textBlueColor{0.32f, 0.61f, 0.79f, 0.5f};
};

} // namespace casino
