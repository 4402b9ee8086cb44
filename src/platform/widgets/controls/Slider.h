#pragma once

#include "platform/base/Event.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"

#include <optional>

namespace platform {

class Sprite;

/// A value from 0 to 1 that is dragged along the touch area of its object. It reports once at its start too.
class Slider : public casino::RuxoCoroutineBehaviour {
public:
    static void describe(Description<Slider>& type);

    float value() const { return m_value; }
    void setValue(float value);

    /// Filled or shortened to the value, so its pivot belongs at the start.
    Ref<Sprite> foreground;
    Ref<Transform> thumb;
    bool isVertical = false;
    /// With 2 or more, the value snaps to that many positions.
    int numberOfSteps = 0;

    /// The method gets the value. Without a receiver it is looked for from the slider's object upwards.
    Ref<SceneObject> eventReceiver;
    std::string functionName;
    Event<float> onValueChange;

protected:
    void onStart() override { showAndReport(); }

private:
    void OnPress(bool isPressed);
    void OnDrag();
    void showAndReport();

    float m_value = 0;
    std::optional<Vec2> m_fullSize;
};

} // namespace platform
