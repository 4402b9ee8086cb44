#pragma once

#include "core/Prelude.h"

namespace casino {

class Reveal;

/// What the picks whose prize is the number of free spins share: the entrance of a pick object, and the prize.
class FreeSpinCountPick {
public:
    /// The object's holder grows from a point above into its place, in a straight line, while the object shows.
    static void flyIn(const Ref<SceneObject>& pickObject, float time);
    /// The value of the player's reveal: of the last one marked selected, 0 when none is.
    static int pickedAmount(const List<Shared<Reveal>>& reveals);
};

} // namespace casino
