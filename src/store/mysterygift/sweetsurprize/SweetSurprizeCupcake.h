#pragma once

#include "store/mysterygift/pieces/MysteryGiftScratchStar.h"

namespace casino {

/// A cupcake of the sweet surprise's scratch card; the larger values burst with a particle effect of their own.
class SweetSurprizeCupcake : public MysteryGiftScratchStar {
public:
    static void describe(Description<SweetSurprizeCupcake>& type);

    /// The effect of each value that has one, by its place in `particleEffects`.
    static int particleIndexOf(int64_t value);

    void setup(int index) override;
    Routine pick(Shared<PickemPick> data) override;

private:
    Ref<Sprite> scratchSprite;
    List<Ref<SceneObject>> particleEffects;
};

} // namespace casino
