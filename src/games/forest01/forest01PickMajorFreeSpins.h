#pragma once

#include "slots/games/variants/PickMajorFreeSpins.h"

namespace casino {

/// Four glowing mushrooms hide the forest's four creatures. The one the player picks stands stacked on the reels of
/// the free spins, and the others show what could have been.
class forest01PickMajorFreeSpins : public PickMajorFreeSpins {
public:
    static void describe(Description<forest01PickMajorFreeSpins>& type);

protected:
    Routine showPick(Ref<SceneObject> button) override;
    Routine showReveal(Ref<SceneObject> button) override;
    void revealUnpickedKnocker(const Ref<SceneObject>& button) override;

private:
    /// Swaps the button's cover for the creature that it hid; the creatures that were not won are dimmed.
    void uncover(const Ref<SceneObject>& button, Stage1Type major, bool isWon);

    float revealSeconds = 0.35f;
    float pickedHoldSeconds = 1;
};

} // namespace casino
