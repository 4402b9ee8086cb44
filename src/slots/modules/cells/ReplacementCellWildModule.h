#pragma once

#include "platform/base/OrderedMap.h"
#include "slots/data/mutations/StandardMutation.h"
#include "slots/games/SlotModule.h"

namespace casino {

class SceneObjectCacher;

/// Presents the single cells that the server turns wild while the reels still spin: feature music, an intro, a voice,
/// then an effect on each cell one after another. When the reels rest, the effects go and the cells change.
class ReplacementCellWildModule : public SlotModule {
public:
    static void describe(Description<ReplacementCellWildModule>& type);

    struct MutationEffect {
        static void describe(Description<MutationEffect>& type);

        std::string newSymbolName;
        std::string revealSoundKeyOverride;
        Ref<SceneObject> effectTemplate;
    };

    bool needsToExecutePreReelsStopSpinning() override;
    Routine executePreReelsStopSpinning() override;
    bool needsToExecuteOnReelsStoppedCallback() override { return executeOnReelEnd; }
    Routine executeOnReelsStoppedCallback() override;

    Ref<SceneObject> introTemplate;
    bool shouldSkipVO = false;
    float INTRO_ANIMATION_TIME = 0;
    float POST_VO_WAIT_TIME = 0;
    float MUTATE_STAGGER_TIME = 0;
    float MUTATE_WAIT_TIME_1 = 0;
    float MUTATE_WAIT_TIME_3 = 0;
    Vec3 INTRO_TEMPLATE_OFFSET;
    Vec3 MUTATED_SYMBOL_OFFSET;
    List<MutationEffect> mutationEffects;
    List<std::string> introAnimations;
    List<std::string> introAnimationSounds;
    float DEPTH_ADJUSTMENT = -3;
    bool adjustOverlayEffectsByDepth = false;
    List<std::string> WILD_INIT_KEY = {"basegame_vertical_wild_init", "freespin_vertical_wild_init"};
    float INIT_SOUND_DELAY = 0;
    float INIT_BG_MUSIC_DELAY = 0;
    List<std::string> WILD_REVEAL_VO_KEY = {"basegame_vertical_wild_reveal_vo", "freespin_vertical_wild_reveal_vo"};
    float WILD_REVEAL_VO_DELAY = 0;
    std::string WILD_REVEAL_COLLECTION_KEY;
    float WILD_REVEAL_SOUND_DELAY = 0;
    std::string FEATURE_BG_MUSIC;

    int gameType = 0;
    bool executeOnReelEnd = false;
    List<StandardMutation::ReplacementCell> replacements;
    List<Ref<SceneObject>> effects;
    OrderedMap<std::string, std::string> wildRevealSoundOverrides;

protected:
    void onCreate() override;

    virtual void PlayIntroSounds();
    virtual Routine mutateOneSymbol(Shared<SlotSymbol> targetSymbol, Ref<SceneObject> effectTemplate,
        std::string symbolName, int reelIndex, int symbolIndex);
    /// Whether a cell is to be presented; a kept cell of an earlier spin is not again.
    virtual bool rememberCell(const StandardMutation::ReplacementCell& cell);

    static bool isCellMutation(const StandardMutation& mutation);
    /// The world position of a cell's centre, counted from the bottom row.
    Vec3 cellPosition(int reelIndex, int symbolIndex) const;
    /// The cell's symbol, or nothing with an error when the grid has no such cell.
    Shared<SlotSymbol> cellSymbol(const StandardMutation::ReplacementCell& cell) const;

    Shared<SceneObjectCacher> introTemplateCacher;
};

} // namespace casino
