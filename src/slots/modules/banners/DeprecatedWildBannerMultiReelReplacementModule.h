#pragma once

#include "slots/modules/replacement/MultiReelReplacementModule.h"

namespace casino {

class SceneObjectCacher;

/// The older wild banner: while the reels spin an intro plays, teasers run over reels that stay, and a banner drops
/// over each reel that the server turns wild, after a pre-place effect and a banner effect. The banners stay until the
/// next spin, or the end of the paylines, and the reels' symbols are made final when they stop.
class DeprecatedWildBannerMultiReelReplacementModule : public MultiReelReplacementModule {
public:
    static void describe(Description<DeprecatedWildBannerMultiReelReplacementModule>& type);

    struct FadeObject {
        static void describe(Description<FadeObject>& type);

        Ref<SceneObject> sceneObject;
        float startAmount = 0;
        float finishAmount = 1;
    };

    Routine executePreReelsStopSpinning() override;
    Routine executeOnReelsStoppedCallback() override;
    bool needsToExecuteOnPreSpin() override { return true; }
    Routine executeOnPreSpin() override;
    bool needsToExecuteAfterPaylines() override { return shouldDestroyBannersOnEndPaylines; }
    Routine executeAfterPaylinesCallback(bool winsShown) override;
    bool needsToExecuteOnPaylineDisplay() override { return !WILD_BANNER_PAYLINE_ANIMATION_NAME.empty(); }
    Routine executeOnPaylineDisplay(
        Shared<SlotOutcome> outcome, PayTable::LineWin lineWin, Color paylineColor) override;
    bool needsToExecuteAfterSymbolSetup(const Shared<SlotSymbol>& symbol) override;
    void executeAfterSymbolSetup(const Shared<SlotSymbol>& symbol) override;

    // The intro.
    bool shouldInstantiateIntro = true;
    Ref<SceneObject> introTemplate;
    Vec3 INTRO_OFFSET;
    std::string INTRO_ANIMATION_NAME;
    std::string INTRO_TEASER_ANIMATION_NAME;
    List<std::string> MULTIPLE_INTRO_ANIMATION_NAMES;
    List<std::string> MULTIPLE_INTRO_TEASER_ANIMATION_NAMES;
    float INTRO_WAIT_TIME = 0;
    float INTRO_DELAY_BEFORE_HIDE = 0;
    std::string INTRO_SOUND_BG;
    float INTRO_SOUND_BG_DELAY = 0;
    std::string INTRO_FADE_SOUND;
    float INTRO_FADE_SOUND_DELAY = 0;
    std::string INTRO_SOUND;
    float INTRO_SOUND_DELAY = 0;
    std::string INTRO_SOUND_VO;
    float INTRO_SOUND_VO_DELAY = 0;
    std::string TEASER_INTRO_SOUND;
    float TEASER_INTRO_SOUND_DELAY = 0;
    std::string TEASER_INTRO_SOUND_VO;
    float TEASER_INTRO_SOUND_VO_DELAY = 0;
    float EXTERNAL_INTRO_WAIT = 0;
    bool SHOULD_DO_FADE_BEFORE_INTRO_ANIM = false;
    bool playIntroOnEachReel = false;
    float TIME_BETWEEN_INTRO_ANIMATIONS = 0;
    bool shouldPlayTeasers = false;
    float TIME_BEFORE_TEASER_ANIMATIONS_START = 0;

    // The banners, by symbol and by reel.
    List<std::string> bannerSymbolNames;
    List<Ref<SceneObject>> bannerSymbolTemplates;
    Ref<SceneObject> prePlaceWildBannerEffectTemplate;
    float prePlaceAnimationLength = 0;
    Ref<SceneObject> wildBannerEffectTemplate;
    List<std::string> WILD_BANNER_ANIMATION_NAMES;
    float WILD_BANNER_ANIMATION_SPEED = 1;
    List<Ref<SceneObject>> wildBannerParents;
    List<Vec3> wildBannerScalesOnReels;
    Vec3 PRE_PLACE_WILD_BANNER_EFFECT_OFFSET;
    Vec3 WILD_BANNER_EFFECT_OFFSET;
    Vec3 WILD_BANNER_SYMBOL_OFFSET;
    std::string WILD_BANNER_PAYLINE_ANIMATION_NAME;
    float TIME_BETWEEN_BANNERS = 0;
    List<float> WAIT_BEFORE_CREATING_SYMBOL_BANNERS;
    List<float> WAIT_BEFORE_DESTROYING_EFFECTS;
    bool shouldDestroyBannersOnEndPaylines = false;
    bool shouldOnlyPlayFirstBannerSound = false;
    bool shouldMutateSymbolsBehindBanners = false;
    float VERTICAL_WILD_PRE_PLACE_SOUND_DELAY = 0;
    float VERTICAL_WILD_INIT_SOUND_DELAY = 0;
    float VERTICAL_WILD_REVEAL_SOUND_DELAY = 0;
    float VERTICAL_WILD_REVEAL_VO_SOUND_DELAY = 0;

    // The fade of the feature's objects.
    List<FadeObject> fadeObjects;
    float FADE_IN_TIME = 0;
    float FADE_OUT_TIME = 0;

    // Sounds by game type: 0 in a base game, 1 in free spins.
    List<std::string> VERTICAL_WILD_INIT_KEYS = {"basegame_vertical_wild_init", "freespin_vertical_wild_init"};
    List<List<std::string>> VERTICAL_WILD_PRE_PLACE_KEYS = {
        {"basegame_vertical_wild_prereveal1", "basegame_vertical_wild_prereveal2"},
        {"freespin_vertical_wild_prereveal1", "freespin_vertical_wild_prereveal2"}};
    List<std::string> VERTICAL_WILD_REVEAL_KEYS = {"basegame_vertical_wild_reveal", "freespin_vertical_wild_reveal"};
    List<std::string> VERTICAL_WILD_REVEAL_VO_KEYS = {
        "basegame_vertical_wild_reveal_vo", "freespin_vertical_wild_reveal_vo"};

    // What the presentation has placed.
    List<Ref<SceneObject>> wildBanners;
    List<bool> teasersPlaying;
    int gameType = 0;
    int numWildBanners = 0;
    int revealIndex = 0;

protected:
    void onCreate() override;

    virtual Routine doIntro();
    virtual Routine doReelSpecificIntro();
    virtual Routine playWildBannerAt(int reelID, Shared<SceneObjectCacher> bannerTemplate);

    Routine playTeasers();
    Routine playIntroAnimationAt(int reelID, bool isTeaser);
    Routine hideOrDestroyIntro(Ref<SceneObject> intro);
    Routine waitThenPlayMusic();
    Routine fadeInFeatureObjects();
    Routine fadeOutFeatureObjects();
    void updateAlphaValue(float value);
    Shared<SceneObjectCacher> getBannerFromSymbolName(const std::string& symbolName) const;
    void cleanUp();

    /// Puts an object under the reel's banner parent at the offset, in the reel's scale. False when the reel has none.
    bool placeOnReel(const Ref<SceneObject>& object, int reel, Vec3 offset) const;
    /// The banner on one reel. The pre-place sound comes with the pre-place effect, or once it has played.
    Routine playBannerSteps(int reelID, Shared<SceneObjectCacher> bannerTemplate, bool isPrePlaceSoundWithEffect);
    /// The pre-place sound, whose two keys take turns.
    void playPrePlaceSound();

    List<Shared<SceneObjectCacher>> bannerSymbolCachers;
    Shared<SceneObjectCacher> bannerEffectCacher;
    Shared<SceneObjectCacher> prePlaceBannerEffectCacher;
    /// Every banner placed and not yet given back, with the pool that it came from.
    List<std::pair<Ref<SceneObject>, Shared<SceneObjectCacher>>> instantiatedBanners;

private:
    void playIntroMusic();
    Ref<SceneObject> showIntroObject(const Ref<Transform>& parent, const std::string& state);
};

} // namespace casino
