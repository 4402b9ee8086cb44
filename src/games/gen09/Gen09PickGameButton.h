#pragma once

#include "bonus/picking/PickGameButton.h"

namespace casino {

/// One character's face of a tiki pick: the art that greys out when it goes unpicked, and its celebration.
class Gen09PickGameButton : public PickGameButton {
public:
    static void describe(Description<Gen09PickGameButton>& type);

    void grayOutRevealCharacter();
    Routine celebrate();

    Ref<SceneObject> celebration;
    Ref<SceneObject> revealCharacterObj;
};

} // namespace casino
