#pragma once

#include "core/Prelude.h"
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"

namespace platform {
class Animator;
class Sprite;
} // namespace platform

namespace casino {

class WheelPick;

/// A present of the mystery gift's first screen. It only shows what the dialog hands it: the pick when tapped, a
/// content not chosen when opened afterwards. Its routines run on the dialog.
class MysteryGiftBasePickem : public Component {
public:
    static void describe(Description<MysteryGiftBasePickem>& type);

    /// The place among the presents, from 1; the first present is the template and gets no call.
    virtual void setup(int index) {}
    virtual Routine pick(Shared<WheelPick> data);
    virtual void reveal(Shared<WheelPick> data) {}
    virtual void hideAll() {}

    Ref<Animator> animator;
    Ref<Sprite> multiplierSprite;
    Ref<SceneObject> scratcher;
    Ref<SceneObject> scratcherRevealed;
    Ref<SceneObject> wheel;
    Ref<SceneObject> wheelRevealed;
    Ref<SceneObject> doubleBet;
    Ref<SceneObject> doubleBetRevealed;
};

} // namespace casino
