#pragma once

#include "platform/base/OrderedMap.h"
#include "platform/math/Color.h"
#include "slots/games/SlotBaseGame.h"
#include "slots/games/variants/PooledCellOverlays.h"

namespace platform {
class MeshRenderer;
class PlayingAudio;
class Texture;
} // namespace platform

namespace casino {

class SymbolInfo;

/// The film machine's base game: when the server turns cells wild, the reels go infrared while they spin, a reticle
/// fires at each cell and leaves a wild over it, and only then do the reels stop. The cells keep their symbols but
/// look and pay as the wild until the next spin.
class Zezadeveri01 : public SlotBaseGame {
public:
    static void describe(Description<Zezadeveri01>& type);

    void reelsStoppedCallback() override;
    void handleSymbolAnimatorCreated(const Ref<SymbolAnimator>& animator) override;
    /// Whatever the validation says, the cells that looked wild go back to their own look.
    bool validateSpin(bool forcedOutcome = false, bool isFromSwipe = false,
        SlotReel::ESpinDirection direction = SlotReel::ESpinDirection::Down) override;
    void slotOutcomeEventCallback(Shared<JSON> data) override;

    void setInfrarredMode(bool on);
    void resetMutatedSymbols();
    /// The stopped cells take on the wild's symbol data and look, and the overlays go back to the pool.
    void clearMutationWildSymbols();
    Routine doInfrarredWilds();

    /// What a reel symbol showed before it took on the wild's look.
    struct OwnLook {
        Shared<SymbolInfo> info;
        Shared<Texture> mainTexture;
        bool showedWild = false;
    };
    /// `reelSymbol` takes on the symbol data and main texture of `wild`: where either draws without a material of its
    /// own, it shows its wild look over itself instead. Gives what it had, for lendBack().
    static OwnLook lendWildLook(SymbolAnimator& reelSymbol, const SymbolAnimator& wild);
    static void lendBack(SymbolAnimator& reelSymbol, const OwnLook& look);
    /// The colour of an animator's art: its material's where it has one, else its pictures'.
    static void tint(SymbolAnimator& animator, Color color);

    static constexpr const char* OVERLAY_WILD = "WD";
    static constexpr const char* OVERLAY_SHADER = "Unlit/GUI Texture (+100)";
    static constexpr int OVERLAY_RENDER_QUEUE = 3001;
    static constexpr const char* AMBIENCE_SOUND = "AmbienceInfraRed";
    static constexpr const char* FIRE_SOUND = "InfraRedTargetFire";
    static constexpr float AMBIENCE_LOOPS = 99;
    static constexpr float AMBIENCE_FADE = 0.3f;
    static constexpr float AIM_WAIT = 0.25f;
    static constexpr float TARGET_MOVE_TIME = 0.25f;
    static constexpr float HAND_OVER_WAIT = 0.25f;

    PooledCellOverlays mutationWildSymbols;
    OrderedMap<Ref<SymbolAnimator>, OwnLook> mutatedSymbols;
    Ref<Transform> targetor;
    Color targetorModulationColor = Color::white();
    Ref<MeshRenderer> targetorOverlay;
    Ref<SceneObject> targetorExplosionTemplate;
    bool infraredMode = false;

private:
    void tintAllSymbols(Color color);
};

} // namespace casino
