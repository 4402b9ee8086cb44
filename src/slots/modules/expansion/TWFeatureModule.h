#pragma once

#include "core/scene/Layers.h"
#include "slots/modules/expansion/SymbolExpansionReelReplacementModule.h"

namespace platform {
class Animator;
} // namespace platform

namespace casino {

/// A trigger wild lands on the fifth reel, slides to its bottom cell and is launched by the reel's launcher, which then
/// fills each reel that the server names with a wild of its height; after a big win the fills show their final looks.
class TWFeatureModule : public SymbolExpansionReelReplacementModule {
public:
    static void describe(Description<TWFeatureModule>& type);

    static constexpr const char* SOUND_MAPPED_SYMBOL_FILL_SOUND = "tw_effect_land";
    static constexpr const char* SOUND_MAPPED_SYMBOL_LANDED_VO = "TW_symbol_vo";

    Routine executeOnReelsStoppedCallback() override;
    bool needsToExecuteOnPreSpin() override { return true; }
    Routine executeOnPreSpin() override;
    bool needsToExecuteOnBigWinEnd() override { return true; }
    void executeOnExecuteOnBigWinEnd() override;

    List<Ref<Animator>> wildAnimators;
    bool tweenTWSymbol = true;
    std::string WILD_DEFAULT_ANIMATOR_NAME;
    std::string WILD_EXPAND_ANIMATOR_NAME;
    std::string WILD_OPEN_ANIMATOR_NAME;
    std::string WILD_1X6_ANIMATOR_NAME;
    std::string WILD_1X5_ANIMATOR_NAME;
    std::string WILD_1X4_ANIMATOR_NAME;
    std::string WILD_LAUNCHER_ANIMATION_NAME;
    std::string WILD_END_ANIMATION_NAME;
    int TW_LAUNCH_REEL_ID = 4;
    float WILD_LAUNCHER_EJECT_DELAY = 0;
    float WILD_ANTICIPATION_DURATION = 0;
    float TIME_SLIDE_SC_SYMBOL = 0;
    std::string SYMBOL_LANDED_SOUND;
    float SYMBOL_LANDED_SOUND_DELAY = 0;
    std::string SYMBOL_LANDED_VO;
    std::string SYMBOL_EXPAND_SOUND;
    std::string SYMBOL_EXPAND_VO;
    std::string SYMBOL_FILL_SOUND_START;
    float SYMBOL_FILL_SOUND_START_DELAY = 0;
    float SYMBOL_HIDE_DELAY = 0;
    Layers::LayerID SYMBOL_LAYER_DURING_EXPAND = Layers::ID_SLOT_FOREGROUND;
    std::string SYMBOL_FILL_SOUND;
    float SYMBOL_FILL_SOUND_DELAY = 0;
    std::string SYMBOL_FILL_VO;
    float TW_FILL_VO_DELAY = 0;
    std::string FEATURE_END_SOUND;
    std::string FEATURE_END_VO;
    std::string FINAL_TW_ANIMATOR_NAME;
    std::string FINAL_1X6_ANIMATOR_NAME;
    std::string FINAL_1X5_ANIMATOR_NAME;
    std::string FINAL_1X4_ANIMATOR_NAME;

    List<bool> reelsWithWilds = List<bool>(5, false);

protected:
    void onCreate() override;
    void onEnable() override;
    Routine expandReelFromMutation(Shared<StandardMutation> mutation) override;
    Routine expandReelAt(int reelID) override;

private:
    Ref<Animator> launcher() const;
    void setAllTo(const std::string& state);
    static void playDirect(const std::string& key, float delay = 0);
};

} // namespace casino
