#pragma once

#include "slots/games/SlotBaseGame.h"

namespace casino {

class PlayingAudio;

/// The hourglass machine's base game. When the server makes a symbol wild for the spin, a crystal ball shows it while
/// the reels still turn, every instance of it drawn from then on shows its wild look, and the reels stop once the
/// ball has dispersed.
class Oz02 : public SlotBaseGame {
public:
    static constexpr const char* CRYSTAL_BALL_SYMBOL_MESH = "OZ02_Reel_CrystalBall_symbol_mesh";
    static constexpr const char* CRYSTAL_BALL_WHIRL_IN = "symbol_whirl";
    static constexpr const char* WILD_ROLL_UP = "roll_wild";
    static constexpr const char* REMOVE_BALL = "disperse_ball";
    static constexpr float TIME_BEFORE_WILDS = 4.25f;
    static constexpr float TIME_AFTER_WILDS = 3.0f;
    static constexpr int FORCED_TIER = 139;

    static void describe(Description<Oz02>& type);

    Routine prespin() override;
    Ref<SymbolAnimator> getSymbolInstance(
        const std::string& name, int columnIndex = -1, bool forceNewInstance = false) override;
    void slotOutcomeEventCallback(Shared<JSON> data) override;
    void touchKey(KeyCode keyCode) override;

    Routine doWilds();

    /// The "replace_symbol" of the outcome's first mutation, or nothing.
    static std::string firstReplaceSymbol(const Shared<SlotOutcome>& outcome);
    /// Shows the picture of the symbol template of that name on the renderer; a name of no template changes nothing.
    static void showSymbolPicture(const Ref<ReelGame>& game, const Ref<SceneObject>& mesh, const std::string& name);
    /// The sound that rolls the wild in once the whirl has played, when the whirl plays at all.
    static void playRollAfter(const Ref<PlayingAudio>& whirl);

    Ref<SceneObject> crystalBall;
    std::string mutationTarget;
    bool doWildReplacement = false;
    ForcedOutcomeTable _crystalBallForcedOutcomes;

protected:
    void onCreate() override;
};

} // namespace casino
