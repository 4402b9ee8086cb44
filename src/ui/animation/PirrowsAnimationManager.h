#pragma once

#include "core/Prelude.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace platform {
class Animator;
} // namespace platform

namespace casino {

/// Plays one machine's scripted way from the base game through its portal into a bonus.
class PirrowsAnimationManager : public Component {
public:
    static void describe(Description<PirrowsAnimationManager>& type);

    void enterPortal();
    void PickGame();
    void Freespins();

protected:
    /// The keys are for developers.
    void update() override;

private:
    Routine iEnterPortal();
    Routine iFreeSpins();
    Routine iPickGame();

    Ref<Animator> BaseAnim;
    Ref<Animator> GearsAnim;
    Ref<Animator> portalGearsAnim;
    Ref<Animator> portalTransAnim;
    Ref<Animator> portalBaseBG;
    Ref<Animator> freeSpinsRevealer;
    Ref<Animator> pickRevealer;
    Ref<SceneObject> BaseGameBG;
    Ref<SceneObject> portal;
    Ref<SceneObject> FreespinsGO;
    Ref<SceneObject> pickGame;
    Ref<SceneObject> TopUI;
    Ref<SceneObject> BottonUI;
    bool didEnterPortal = false;
    bool didEnterPickGame = false;
    bool didEnterFreeSpins = false;
};

} // namespace casino
