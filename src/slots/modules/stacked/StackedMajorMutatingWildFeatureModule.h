#pragma once

#include "slots/modules/stacked/BaseStackedMajorFeatureModule.h"

namespace casino {

class SceneObjectCacher;

/// The stacked-major feature whose trigger turns the cells that the server's mutation marks into the wild, one after
/// another, each under an effect, before the wins are shown.
class StackedMajorMutatingWildFeatureModule : public BaseStackedMajorFeatureModule {
public:
    static void describe(Description<StackedMajorMutatingWildFeatureModule>& type);

    std::string getFeatureAnticipationNameFromModule() override;
    bool needsToExecuteOnReelsStoppedCallback() override;
    Routine executeOnReelsStoppedCallback() override;
    Routine checkAndPlayReelFeature(Shared<SlotReel> stoppedReel) override;

    Routine doPopulateAnimation();
    Routine doMutatingWilds();
    Routine mutateSymbolAfterDelay(Shared<SlotSymbol> symbolToMutate, float delay, Ref<SceneObject> objectToCache);

protected:
    void onCreate() override;

    static constexpr const char* FEATURE_ANIMATION_SOUND_KEY = "basegame_feature_intro_2";
    static constexpr const char* WD_TRANSFORM_SOUND = "wild_transform_general";

    Ref<SceneObject> mutateSymbolTemplate;
    Ref<SceneObject> poplulateTemplate;
    float TIME_BETWEEN_MUTATE_EFFECTS = 0;
    float POPULATE_ANIMATION_LENGTH = 0;
    std::string MUTATING_SYMBOL_NAME;
    Shared<SceneObjectCacher> mutatingSymbolCacher;

private:
    /// Cells whose change to the wild is still to come.
    int cellsStillMutating = 0;
};

} // namespace casino
