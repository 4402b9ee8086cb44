#pragma once

#include "core/Prelude.h"
#include "platform/base/EnumNames.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Ease.h"

namespace platform {
class Anchor;
class Particles;
class RichText;
class Sprite;
} // namespace platform

namespace casino {

class ExperienceLevelData;
class XPUIState;

/// The level and the bar towards the next. It also turns the server's level-ups into their dialog or effect.
class XPUI : public Component {
public:
    static void describe(Description<XPUI>& type);

    enum class State { DEFAULT, LEVEL_UP, LEVEL_UP_BONUS, XP_MULTIPLIER, MAX_LEVEL, NONE };

    /// The top bar calls this each frame.
    void step();
    void updateXP();
    void finishXpTween();
    void checkEventStates();
    void setState(State state);
    Ref<XPUIState> getXPUIState(State state) const;

    /// From 0 to 1, within the player's level unless another is given.
    static float getLevelProgress(Shared<ExperienceLevelData> currentLevel = nullptr);
    void xpBarButtonClicked();

    Ref<Transform> xpMeterBG;
    Ref<Anchor> uiAnchor;
    Ref<RichText> levelLabel;
    Ref<XPUIState> currentState;

protected:
    void onCreate() override;

    virtual float tweenDuration() const { return 1; }
    virtual Ease tweenEaseType() const { return Ease::Linear; }
    virtual float edgeFadeDuration() const { return 0; }

    float fullMeterWidth() const;

    /// How far the fill has to grow.
    float widthToGo() const;

private:
    float getTargetXpBarWidth();
    void updateXpTween();
    void keepLabelsOnTheBar();
    void handleLevelUp();
    void levelUpPassive(int newLevel);
    Routine levelUpPassiveFX();
    Routine processClick(Ref<XPUIState> clicked);

    Ref<Sprite> xpMeter;
    Ref<Particles> xpMeterEdgeEmitter;
    Ref<Sprite> levelMeterEdgeGlow;
    Ref<SceneObject> passiveLevelUpFXTemplate;
    Ref<SceneObject> xpBarButton;
    List<Ref<XPUIState>> linkedStates;
    /// Added to the background's width to give that of a full bar.
    float xpMeterInset = 0;
    /// Where the level's star ends over the bar, and the labels may begin.
    float labelsStart = 80;

    /// Where the template places the labels, left of the bar's middle.
    float labelsX = 0;
    /// Each label's box as the template gives it, a width of 0 as wide as its text.
    List<std::pair<Ref<RichText>, Vec2>> labelBoxes;
    int lastPercent = 0;
    int lastLevelUpSpinCount = 0;
    float newXPMeterWidth = -1;
    float lastLevelUpFlare = 0;
    bool isWaitingForClickProcessing = false;
};

ENUM_NAMES(XPUI::State, DEFAULT, LEVEL_UP, LEVEL_UP_BONUS, XP_MULTIPLIER, MAX_LEVEL, NONE);

} // namespace casino
