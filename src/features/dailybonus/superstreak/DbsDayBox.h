#pragma once

#include "platform/math/Color.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class RichText;
class Sprite;
} // namespace platform

namespace casino {

/// One day of the seven-day streak: collected, today or still to come, with the bonus that the day pays.
class DbsDayBox : public RuxoCoroutineBehaviour {
public:
    static constexpr int NUMBER_OF_DAYS = 7;
    static constexpr const char* TIMER_KEY = "bonus";

    static void describe(Description<DbsDayBox>& type);

    /// The streak day that the strip shows, from the player's timer: 1 to 7, and 8 for any day beyond.
    static void setToday();
    /// The streak day itself, uncapped, and 1 at least.
    static int streakDay();
    static void resetStaticClassData() { today = 1; }

    /// `iDay` counts from 0.
    void init(int iDay);

    Ref<Sprite> backgroundSprite;
    Ref<RichText> dayLabel;
    Ref<RichText> multiplierLabel;
    Ref<Sprite> checkmarkSprite;
    Ref<SceneObject> animSpot;
    Ref<SceneObject> throwAnchor;
    int day = 0;
    int64_t bonus = 0;
    Color dayLabelYesterdayColor{0.5f, 0.5f, 0.5f, 1};
    Color multiplierLabelYesterdayColor{0.25f, 0.25f, 0.25f, 1};
    Color dayLabelTodayColor = Color::white();
    Color multiplierLabelTodayColor = Color::white();
    Color dayLabelTomorrowColor = Color::white();
    Color multiplierLabelTomorrowColor{0.5f, 0.5f, 0.5f, 1};

    static inline int today = 1;

protected:
    /// The daily bonus shows the plain amount; the super streak converts it.
    virtual std::string bonusText() const;
};

} // namespace casino
