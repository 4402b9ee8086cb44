#pragma once

#include "core/Prelude.h"
#include "platform/math/Vector.h"

namespace casino {

class ReelGame;
class SceneObjectCacher;
class SlotSymbol;
class StandardMutation;

/// What the machines share whose trigger wilds are flown in after the stop by a class-wide routine of their own: the
/// reading of the trigger grid, the triggers in view and their loop while the flights last, and the pooled objects
/// that fly. Each machine's routine is given the reel game, its scene references and the continuation that ends the
/// spin, and calls the continuation exactly once, even when the server's grid is broken.
class TriggerWildFlights {
public:
    using Continuation = Delegate<void()>;

    static constexpr const char* TRIGGER = "TW";
    static constexpr const char* FLYING_WILD = "TWWD";
    static constexpr const char* SCATTER = "SC";

    static bool hasMutations(const Ref<ReelGame>& reelGame);
    /// The first mutation, when it is a standard one with a grid; otherwise the server's fault is logged and nothing
    /// comes back.
    static Shared<StandardMutation> gridOrLog(const Ref<ReelGame>& reelGame);

    /// The grid that the routine is to stage, or nothing once the spin has been handed on through `callback`: at once
    /// without mutations, and after the logged fault when the grid is broken. With mutations, `sound` plays first,
    /// after `soundDelay`.
    static Shared<StandardMutation> gridToStage(const Ref<ReelGame>& reelGame, const Continuation& callback,
        const std::string& sound = {}, float soundDelay = 0);

    /// A free spin's own mutations, read again from its outcome, so that none of the spin before lingers.
    static void takeThisSpinsMutations(const Ref<ReelGame>& reelGame);

    /// The visible symbols of that name, reel by reel from the left and each reel from the bottom. A symbol without an
    /// animator is none of them.
    static List<Shared<SlotSymbol>> symbolsInView(const Ref<ReelGame>& reelGame, const std::string& name);
    /// Plays the outcome animation of every such symbol, and tells whether there was one.
    static bool animateInView(const Ref<ReelGame>& reelGame, const std::string& name);

    /// How a trigger loops its outcome animation while its machine's flag stays set.
    struct Loop {
        /// The machine's class-wide flag, which its game reset clears.
        const bool* flying = nullptr;
        float period = 1.65f;
        /// The layer that the trigger's animator is put on at each play, or -1 to leave it.
        int layer = -1;
        /// Watch the flag every frame and end as soon as it clears, rather than at the end of a period.
        bool watchEachFrame = false;
    };
    /// Ends when the loop finds the flag clear; at once when it never was set.
    static Routine loopWhileFlying(Shared<SlotSymbol> trigger, Loop loop);

    /// An object off the pool, placed at a world position under `parent` with no rotation and that local scale,
    /// shown on `layer` with all its children. Nothing when the pool could make none.
    static Ref<SceneObject> takeFlight(const Shared<SceneObjectCacher>& pool, const Ref<SceneObject>& parent,
        Vec3 worldPosition, Vec3 localScale, int layer);
    /// A pool for the template, or nothing without one.
    static Shared<SceneObjectCacher> poolOf(const Ref<SceneObject>& objectTemplate);

    /// The symbol's change to the flying wild, as every flight makes it: no callback and no random split.
    static void turnWild(const Shared<SlotSymbol>& symbol, bool playVfx, bool skipAnimation);
};

} // namespace casino
