#pragma once

#include "core/Prelude.h"
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"

namespace platform {
class Animator;
class Sprite;
} // namespace platform

namespace casino {

class PickemPick;

/// A star of the mystery gift's scratch card. It shows the value that the dialog hands it, picked or revealed.
class MysteryGiftBaseMatch : public Component {
public:
    static void describe(Description<MysteryGiftBaseMatch>& type);

    virtual void setup(int index) {}
    virtual Routine pick(Shared<PickemPick> data);
    virtual void reveal(Shared<PickemPick> data) {}

    /// A star may have none, and then shows its value without animating.
    Ref<Animator> animator;
    Ref<Sprite> multiplierSprite;
};

} // namespace casino
