#pragma once

#include "slots/games/layered/LayeredSlotFreeSpinGame.h"

namespace platform {
class Animator;
} // namespace platform

namespace casino {

class SlotReel;

/// The free spins of the wedding, abbey and waltz machines: layered reels whose second reel carries mega symbols,
/// and a trigger wild on the first or last reel that turns its reel wild for the rest of the bonus.
class Bride01FreeSpins : public LayeredSlotFreeSpinGame {
public:
    static constexpr float SUMMARY_VO_SOUND_DELAY = 0.6f;
    static constexpr const char* MEGA_SYMBOL_LAND_SOUND = "MegaSymbolInitFreespinBride01";
    static constexpr const char* WILD_INIT_SOUND = "WildInitFreespinBride01";
    static constexpr const char* WILD_EXPAND_SOUND = "WildExpandFreespinBride01";
    static constexpr const char* SUMMARY_VO_SOUND = "BonusSummaryVOBride01";
    static constexpr const char* DOWNTON01_MEGA_SYMBOL_LAND_SOUND = "MegaSymbolInitFreespinDownton01";
    static constexpr const char* DOWNTON01_WILD_INIT_SOUND = "WildInitFreespinDownton01";
    static constexpr const char* DOWNTON01_WILD_EXPAND_SOUND = "WildExpandFreespinDownton01";
    static constexpr const char* DOWNTON01_INTRO_VO = "FreespinIntroVODownton01";
    static constexpr const char* DOWNTON01_SUMMARY_VO_SOUND = "FreespinSummaryVODownton01";
    static constexpr int NUMBER_OF_REELS = 7;
    static constexpr const char* WILD_INIT_SOUNDMAP = "trigger_symbol";
    static constexpr const char* WILD_EXPAND_SOUNDMAP = "expanding_symbol";
    static constexpr const char* MEGA_SYMBOL_LAND_SOUNDMAP = "overlay_mega_symbol_fanfare_freespin";
    static constexpr const char* TRIGGER_SYMBOL = "TW";
    static constexpr const char* WILD_SYMBOL = "WD";
    static constexpr const char* BLANK_SYMBOL = "BL";
    static constexpr const char* REEL_DROP_STATE = "reel_drop";
    /// The layer and reel id of the reel that carries the mega symbols.
    static constexpr int MEGA_SYMBOL_LAYER = 1;
    static constexpr int MEGA_SYMBOL_REEL_ID = 2;

    static void describe(Description<Bride01FreeSpins>& type);

    void initFreespins() override;
    Routine prespin() override;
    void reelsStoppedCallback() override;
    void gameEnded() override;
    void onSpecificReelStopping(const Shared<SlotReel>& reel) override;
    Routine handleSpecificReelStop(Shared<SlotReel> reel) override;

    Routine playTWSYmbolAnimations();
    Routine doTWExpands();
    Routine expandWildOn(Shared<SlotReel> reel, bool withSound);
    Routine reelsStoppedCoroutine();

    /// By reel id: index 0 holds no reel.
    List<Ref<SceneObject>> wildExpands = List<Ref<SceneObject>>(NUMBER_OF_REELS);
    List<Ref<Animator>> wildOverlays = List<Ref<Animator>>(NUMBER_OF_REELS);
    Ref<Animator> reelsAnim;
    float wildExpandAnimTime = 1.0f;
    bool wildExpandAndOverlayAreTheSame = false;
    List<bool> hasTW = List<bool>(NUMBER_OF_REELS, false);
    List<bool> isTransforming = List<bool>(NUMBER_OF_REELS, false);

private:
    static bool isPlaying(const char* key);
    /// Whether this reel is one that a trigger can turn wild.
    static bool isWildReel(const Shared<SlotReel>& reel);
    bool isWild(const Shared<SlotReel>& reel) const;
    static Shared<SlotSymbol> firstTrigger(const Shared<SlotReel>& reel);
    static void changeToWilds(const Shared<SlotReel>& reel, bool skipAnimation);
    static void setShown(const Ref<SceneObject>& object, bool shown);
};

} // namespace casino
