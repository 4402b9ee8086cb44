/*
 * Declares a base game with three ambient fireworks, each made of a scene object, a repeater and a
 * callback that share the same number in their names.
 */
#pragma once

#include "core/waits/CoroutineRepeater.h"
#include "slots/games/layered/IndependentReelBaseGame.h"

#include <optional>

namespace casino {

/// The arcade machine of single cells, with three fireworks that go off over it at random.
class Gen18 : public IndependentReelBaseGame {
public:
    static void describe(Description<Gen18>& type);

    void update() override;

    // Virtual, so a derived game can replace what one firework does and keep its timing.
    virtual Routine ambientFireWorkCallback1();
    virtual Routine ambientFireWorkCallback2();
    virtual Routine ambientFireWorkCallback3();

    Ref<SceneObject> ambientFireWork1;
    Ref<SceneObject> ambientFireWork2;
    Ref<SceneObject> ambientFireWork3;
    float MIN_TIME_AMBIENT_WAIT = 4;
    float MAX_TIME_AMBIENT_WAIT = 12;
    float FIREWORK_DURATION = 2;
    // Optional because the repeaters are built in onCreate, not with the object.
    std::optional<CoroutineRepeater> ambientFireWork1Controller;
    std::optional<CoroutineRepeater> ambientFireWork2Controller;
    std::optional<CoroutineRepeater> ambientFireWork3Controller;

protected:
    void onCreate() override;

private:
    Routine showFirework(Ref<SceneObject> firework);
};

} // namespace casino
