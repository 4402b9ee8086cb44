#pragma once

#include "core/Prelude.h"
#include "platform/scene/SceneObject.h"

namespace casino {

class GameTimer;
class RuxoCoroutineBehaviour;

/// Makes an object throb after each of a cycle of waits, for as long as its owner calls update().
class Throbamatic : public Counted {
public:
    Throbamatic(Ref<RuxoCoroutineBehaviour> host, Ref<SceneObject> go, float delay, float scale, float duration);
    Throbamatic(Ref<RuxoCoroutineBehaviour> host, Ref<SceneObject> go, List<float> delays, float scale, float duration);
    void init(Ref<RuxoCoroutineBehaviour> host, Ref<SceneObject> go, List<float> delays, float scale, float duration);
    void update();

private:
    void startNextDelay();
    Routine throb();

    Ref<RuxoCoroutineBehaviour> m_host;
    Ref<SceneObject> m_go;
    List<float> m_delays;
    float m_scale = 1;
    float m_duration = 1;
    int currentDelayIndex = 0;
    Shared<GameTimer> m_timer;
};

} // namespace casino
