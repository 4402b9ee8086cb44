#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace casino {

/// On the creepy tree: its throw lets the apple go, and its reload hangs a new apple on the branch.
class Osa03TreeAnimationCallbacks : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<Osa03TreeAnimationCallbacks>& type);

    bool isThrowReady() const { return _isThrowReady; }
    void flagThrowIsReady() { _isThrowReady = true; }
    void treeReloadBeginCallback();

    Ref<SceneObject> treeApple;

private:
    bool _isThrowReady = false;
};

} // namespace casino
