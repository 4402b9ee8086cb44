#pragma once

#include "slots/games/SlotBaseGame.h"

namespace casino {

/// The rhino machine's base game. When the server turns cells wild, the screen shakes and a rhino charges in from the
/// right onto each named cell in turn, bursting it into a wild in a cloud of dust, and runs on off the reels; then
/// every trigger turns wild too. Its free spins run the same stampede through the class-wide routine here.
class Ani02 : public SlotBaseGame {
public:
    static void describe(Description<Ani02>& type);

    using Continuation = Delegate<void()>;

    /// The stampede's set-up, from the scene template.
    struct RhinoInfo {
        static void describe(Description<RhinoInfo>& type);

        Ref<SceneObject> rhinoStampedeTemplate;
        Ref<SceneObject> rhinoStampedeExplodeTemplate;
        /// Units a second, on both legs of the run.
        float speed = 12;
    };

    static constexpr const char* RHINO_PRE_STAMPEDE = "TWPreStampedeRhino";
    static constexpr const char* RHINO_LEAD_IN = "TWLeadInVO";
    static constexpr const char* RHINO_STAMPEDE = "TWStampedeRhino";
    static constexpr const char* RHINO_TRANSFORM_SYMBOL = "TWSymbolTransformsRhino";
    static constexpr const char* RHINO_FINALE = "TWFinaleRhino";
    static constexpr const char* RHINO_LEAD_OUT = "TWLeadOutVO";
    static constexpr float X_SHAKE_MOVEMENT = 0.4f;
    static constexpr float Y_SHAKE_MOVEMENT = 0.4f;
    static constexpr float AUDIO_LEAD_IN_WAIT_TIME = 0.25f;

    static constexpr const char* TRIGGER_SYMBOL = "TW";
    static constexpr const char* WILD_SYMBOL = "TW-WD";
    static constexpr float CLOUD_LIFETIME = 1;
    static constexpr float LEAD_OUT_WAIT = 0.25f;
    /// The rhinos run this low on their cells, and leave this far to the left.
    static constexpr float RUN_HEIGHT = -0.75f;
    static constexpr float RUN_OFF_DISTANCE = 12;
    static constexpr Vec3 RUN_IN_OFFSET = {12, -1.25f, 0};

    void reelsStoppedCallback() override;

    /// The staging after the stop, for the base game and the free spins alike. `callback` ends the spin, once: at once
    /// without mutations, otherwise after the stampede.
    static Routine doRhinoWilds(
        Ref<ReelGame> reelGame, RhinoInfo rhinoInfo, Continuation callback, List<Ref<SceneObject>> objectsToShake);
    /// A dust cloud on the symbol that goes after `timeToDelay`. The column is not used.
    static Routine startSmokeCloud(
        Ref<SceneObject> templateCloud, Shared<SlotSymbol> symbol, int column, float timeToDelay);

    RhinoInfo rhinoInfo;
    List<Ref<SceneObject>> objectsToShake;

private:
    static Routine chargeThrough(
        Ref<ReelGame> reelGame, RhinoInfo rhinoInfo, int reel, int row, Shared<SlotSymbol> symbol);
};

} // namespace casino
