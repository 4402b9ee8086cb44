#pragma once

#include "core/Prelude.h"
#include "lobby/overlay/XPUI.h"
#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"

namespace platform {
class RichText;
class Sprite;
} // namespace platform

namespace casino {

class GameTimer;

/// One look of the experience meter. Looks may share objects.
class XPUIState : public Component {
public:
    static void describe(Description<XPUIState>& type);

    void init();

    /// What it shares with `ignoreSharedObjects` is left as it is.
    void setActive(bool isActive, const Ref<XPUIState>& ignoreSharedObjects);

    /// The meter calls this each frame for its current look.
    void step();

    /// Opens the dialog that explains this look, if it has one.
    void click() const;

    /// For a copy that fades its captions in by itself.
    void hideBarLabels();

    /// Reads the captions and the clock that the second counts down again, for the look that is showing.
    void refreshLabels();

    const List<Ref<RichText>>& captions() const { return barLabels; }

    XPUI::State state = XPUI::State::DEFAULT;
    Ref<Sprite> xpMeter;
    Ref<RichText> levelLabel;

private:
    List<Ref<Component>> elements() const;
    bool isValid() const;
    void setupLabels();
    bool hasTwoLabels(const std::string& setup) const;
    void updateTimerLabels();
    Routine fadeBetweenLabels(int oldLabelIndex);
    /// The caption whose turn it is whole, the others hidden.
    void showCurrentLabelOnly();

    Ref<Sprite> xpIcon;
    Ref<Transform> xpMeterBG;
    Ref<Sprite> xpFrame;
    Ref<Sprite> levelUpGlow;
    /// Captions that take turns on the bar. The second of two counts down.
    List<Ref<RichText>> barLabels;
    float alphaDuration = 0.25f;
    float showDuration = 4;

    int currentLabelIndex = 0;
    bool isFadingLabels = false;
    Shared<GameTimer> labelSwapTimer;
    Shared<GameTimer> timerTextUpdateTimer;
    Shared<GameTimer> countdown;
};

} // namespace casino
