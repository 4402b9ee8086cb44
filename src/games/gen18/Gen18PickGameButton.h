#pragma once

#include "bonus/picking/PickGameButton.h"

namespace casino {

/// A button of the arcade portal, which reveals by switching its own parts on and off instead of by animator states.
class Gen18PickGameButton : public PickGameButton {
public:
    static void describe(Description<Gen18PickGameButton>& type);

    List<Ref<SceneObject>> challengeObjectsToActivate;
    List<Ref<SceneObject>> challengeObjectsToDeactivate;
    List<Ref<SceneObject>> challengeObjectsGrey;
    List<Ref<SceneObject>> freespinObjectsToActivate;
    List<Ref<SceneObject>> freespinObjectsToDeactivate;
    List<Ref<SceneObject>> freespinObjectsGrey;
};

} // namespace casino
