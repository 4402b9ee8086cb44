#pragma once

#include "core/Prelude.h"

#include "platform/base/StaticHeld.h"
#include "platform/scene/Component.h"
#include <array>

namespace platform {
class RichText;
class Sprite;
class TouchArea;
} // namespace platform

namespace casino {

class Dict;

/// The rainy-day fund's jar on the MVL top bar: it fills with the fund, says so at a few fill marks, and asks the
/// player to buy the fund once it is full.
class RainyDayJarOverlayButton : public Component {
public:
    static constexpr float COIN_TOP_MIN_Y = -52;
    static constexpr float COIN_TOP_MAX_Y = 34;
    static constexpr float COIN_TOP_MIN_WIDTH = 60;
    static constexpr float COIN_TOP_MAX_WIDTH = 84;
    static constexpr float JAR_NARROW_AMOUNT = 0.1f;
    static constexpr float METER_TWEEN_TIME = 0.5f;
    static constexpr int SECONDS_PER_DAY = 86'400;
    static constexpr const char* LAST_STARTUP_BUY_KEY = "lastShowedRainyDayStartupBuyTime";
    static constexpr std::array<int, 4> meterThresholds = {30, 50, 70, 90};

    static void describe(Description<RainyDayJarOverlayButton>& type);
    static Held<RainyDayJarOverlayButton> instance() { return theJar; }
    static void resetStaticClassData();

    void refreshMeter();
    void updateMeterTween(float fill);
    void checkThresholdCrossing(Shared<Dict> args);
    void showTooltip();
    void showEventTooltip();
    void tooltipClicked();
    void jarClicked();
    /// Whether the jar takes taps; the component's own enabled flag is another thing.
    bool isJarEnabled();
    void setJarEnabled(bool enabled);

    static inline int meterPercent = 0;
    static inline int oldMeterPercent = 0;

    Ref<Sprite> coinMeter;
    Ref<Transform> coinTop;
    Ref<SceneObject> tooltip;
    Ref<RichText> tooltipLabel;
    Ref<SceneObject> eventTooltip;
    Ref<RichText> eventTooltipPercentageLabel;
    List<Ref<Sprite>> spritesToDarken;

protected:
    void onCreate() override;

private:
    Ref<TouchArea> collider();
    void openFullJarPrompt();

    static inline StaticHeld<RainyDayJarOverlayButton> theJar;
    Ref<TouchArea> buttonCollider;
};

} // namespace casino
