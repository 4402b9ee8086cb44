#pragma once

#include "slots/games/SlotModule.h"

namespace casino {

class SceneObjectCacher;

/// On a machine that plays several games at once, shows the scatters turning the minor symbols wild, as the spin's
/// first reevaluation reports: the scatters play, a wild-change effect sweeps over every listed minor (column by column
/// if so set) and the minors then show their wild overlay.
class MultiGameScatterTurnMinorsWildModule : public SlotModule {
public:
    static void describe(Description<MultiGameScatterTurnMinorsWildModule>& type);

    bool needsToExecuteOnSpecificReelStop(const Shared<SlotReel>& stoppedReel) override;
    Routine executeOnSpecificReelStop(Shared<SlotReel> stoppedReel) override;
    bool needsToExecuteOnReelsStoppedCallback() override;
    Routine executeOnReelsStoppedCallback() override;

    /// Reels of one screen column compare equal.
    static int ComparisonWithEpsilon(const Shared<SlotReel>& a, const Shared<SlotReel>& b);

    static inline const std::string SCATTER_SYMBOL_ANIMATE_SOUND_KEY = "scatter_symbol_animate";
    static constexpr float EPSILON_FOR_REELS_PAN_TOGTHER = 0.001f;
    static inline const std::string SCATTER_INTRO_VO = "scatter_intro_vo";
    static inline const std::string SCATTER_FEATURE_END_VO = "scatter_feature_end_vo";
    static constexpr int SCATTER_LAYER = 23;

protected:
    void onCreate() override;
    /// The server's names that turn wild in this spin; the replacements themselves are not read.
    OrderedMap<std::string, std::string> replacementSet() const;

    Ref<SceneObject> wildChangeAnimTemplate;
    float WILD_CHANGE_Z_DEPTH = -3;
    float WILD_CHANGE_ANIM_LENGTH = 0;
    float SC_OUTCOME_ANIM_LENGTH = 1.25f;
    bool isStaggeringWildTransformAnims = false;
    float WILD_STAGGER_TIME = 0.1f;
    Vec3 MUTATE_TEMPLATE_SCALE_OVERRIDE = {1, 1, 1};
    bool SHOULD_PAN_MULTIGAME_SCATTER_LEFT_TO_RIGHT = false;
    std::string WILD_TRANSFORM_SOUND;
    bool SHOULD_PLAY_SOUND_FOR_EACH_MUTATION = true;
    float DELAY_BEFORE_WILD_TRANSFORM_SOUND = 0;
    float SCATTER_INTRO_VO_DELAY = 0;
    float SCATTER_FEATURE_END_VO_DELAY = 0;
    bool hasPlayedSoundThisSpin = false;
    Shared<SceneObjectCacher> wildChangeAnimCacher;
};

} // namespace casino
