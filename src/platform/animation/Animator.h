#pragma once

#include "platform/animation/Animated.h"
#include "platform/base/OrderedMap.h"

#include <functional>
#include <optional>

namespace platform {

/// Plays one named state at a time on each layer. A state that is over gives way to its next one, which is
/// "not_animating" unless the template says otherwise. Deactivating the object returns it to its default state;
/// disabling the component only pauses it, unless it has a state for that.
class Animator : public Animated {
public:
    static constexpr int anyLayer = -1;

    static void describe(Description<Animator>& type);

    /// Told of each state entered that the animator does not describe though it describes others, and no "*" for the
    /// rest. The kit's clip plays in its place, so a state misnamed in a template or in the code shows only so.
    static inline std::function<void(const Animator& animator, const std::string& state)> onUndescribedState;

    /// Makes the state current at once. One that is already under way plays on, unless a start time is given.
    void play(const std::string& state, int layer = anyLayer, std::optional<float> normalizedTime = {});
    void crossFade(const std::string& state, float seconds, int layer = anyLayer);

    /// Leaves every layer in "not_animating", with the objects as they are.
    void stop();

    /// Steps the animator by hand; 0 only shows the current pose.
    void evaluate(float seconds = 0);

    /// A copy of the layer's state: its `name()`, `length()` and `normalizedTime()`.
    ClipState currentState(int layer = 0) const;
    bool isInState(const std::string& state, int layer = 0) const { return currentState(layer).isName(state); }
    float currentLength(int layer = 0) const { return currentState(layer).length(); }
    bool hasState(const std::string& state, int layer = anyLayer) const;

    /// Plays the state that names this trigger, else the state of the trigger's own name.
    void setTrigger(const std::string& name);
    /// Turning a bool on acts as its trigger. Turning it off acts as the trigger "<name>:off" where a state answers
    /// to that, and otherwise ends the bool's state.
    void setBool(const std::string& name, bool value);
    bool getBool(const std::string& name) const { return bools.valueOr(name); }

    /// 0 holds the current frame.
    float speed = 1;
    /// A state posed, after what the others set is taken back, while the component alone is disabled, in place of
    /// pausing where it is: for an effect that runs only while enabled and should leave nothing behind, however the
    /// object's activity comes and goes meanwhile. Enabling the component again starts the default state afresh.
    std::string disabledState;
    std::string defaultState = AnimationClip::restingState;

protected:
    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    Shared<const AnimationClip> stateNamed(const std::string& name) const;
    Shared<const AnimationClip> describedStateFor(const std::string& trigger) const;
    void enter(const std::string& state, int layer, std::optional<float> normalizedTime, float fadeSeconds);
    void stepLayer(int layer, float seconds);

    OrderedMap<int, ClipState> layers;
    OrderedMap<std::string, bool> bools;
};

} // namespace platform
