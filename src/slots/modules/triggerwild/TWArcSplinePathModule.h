#pragma once

#include "slots/games/SlotModule.h"

namespace casino {

class StandardMutation;

/// Throws an object from a fixed spot along an arc onto each cell of the server's trigger grid: it lands with a sound,
/// rests, and the cell under it becomes the symbol that the grid names. One object flies at a time, or a pool of them
/// flies staggered. It can also switch the music at every stop, and pass over the first stop with a mutation.
class TWArcSplinePathModule : public SlotModule {
public:
    static void describe(Description<TWArcSplinePathModule>& type);

    bool needsToExecuteOnReelsStoppedCallback() override { return true; }
    Routine executeOnReelsStoppedCallback() override;

    Routine handleTWSymbols();
    Routine tweenTWSymbol(int i, int j);

    Ref<SceneObject> flyingObject;
    List<Ref<SceneObject>> flyingObjectPool;
    float OBJECT_FLYING_TIME = 0.7f;
    float OBJECT_LANDING_TIME = 0.7f;
    float OBJECT_MUTATE_TIME = 0.7f;
    float FLYING_OBJECT_STAGGER_DELAY = 0.7f;
    bool skipFirstStop = true;
    std::string FLYING_OBJ_TRAVEL_AUDIO_SOUNDKEY = "freespin_wild_travels";
    std::string FLYING_OBJ_SPLAT_AUDIO_SOUNDKEY = "freespin_wild_lands";
    std::string WILD_BG;

protected:
    /// The first object of the pool that is neither flying nor chosen by a flight that has yet to start.
    Ref<SceneObject> claimFreePoolObject();

    Shared<StandardMutation> mutations;
    bool isFirstStop = true;
    /// Chosen by a flight, and not yet let go.
    List<Ref<SceneObject>> claimedObjects;
};

} // namespace casino
