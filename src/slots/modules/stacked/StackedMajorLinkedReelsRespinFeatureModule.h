#pragma once

#include "slots/modules/stacked/BaseStackedMajorFeatureModule.h"

namespace casino {

/// The stacked-major feature whose trigger links the three middle reels into one large symbol for the respins that
/// the server sends, with an anticipation over them during each respin.
class StackedMajorLinkedReelsRespinFeatureModule : public BaseStackedMajorFeatureModule {
public:
    static void describe(Description<StackedMajorLinkedReelsRespinFeatureModule>& type);

    std::string getFeatureAnticipationNameFromModule() override;
    bool needsToExecuteOnReelsStoppedCallback() override;
    Routine executeOnReelsStoppedCallback() override;
    bool needsToExecuteAfterPaylines() override { return true; }
    Routine executeAfterPaylinesCallback(bool winsShown) override;
    bool needsToExecuteOnReevaluationSpinStart() override { return true; }
    Routine executeOnReevaluationSpinStart() override;
    bool needsToExecuteOnReevaluationReelsStoppedCallback() override { return needsToPlayFeature; }
    Routine executeOnReevaluationReelsStoppedCallback() override;
    Routine checkAndPlayReelFeature(Shared<SlotReel> stoppedReel) override;

    virtual Routine doLinkedReelsAfterPaylines();
    Routine doLinkedReels();

protected:
    static constexpr const char* RESPIN_MUSIC_KEY = "respin_music";
    static constexpr const char* FEATURE_INTRO_SOUND_KEY = "basegame_feature_intro_3";

    Ref<SceneObject> middleReelsAnticipation;
    Ref<SceneObject> poplulateTemplate;
    Ref<SceneObject> maskToActivate;
    float PRE_RESPIN_WAIT = 0;
    float POPULATE_WAIT = 0;
    std::string MUTATED_SYMBOL_NAME;

private:
    void swapBothOverlays();
};

} // namespace casino
