#pragma once

#include "core/Prelude.h"
#include "platform/base/OrderedMap.h"
#include "platform/math/Color.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"
#include "slots/games/AutospinIdle.h"
#include "slots/games/BannerInfo.h"

#include <array>

namespace platform {
class Animator;
class Camera;
} // namespace platform

namespace casino {

class BannerScript;
class BannerTextInfo;
class LabelWrapper;
class SlotOutcome;

/// Lays banners over the reels for the player to pick from. Whichever is picked hides the bonus that the spin has won.
class PortalScript : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<PortalScript>& type);

    using BannerType = BannerInfo::BannerTypeEnum;
    using Text = const Shared<LabelWrapper>&;
    using RevealDelegate = Delegate<Routine(Ref<SceneObject>)>;

    /// The texts over one banner.
    struct BannerLabels {
        Shared<LabelWrapper> header;
        Shared<LabelWrapper> center;
        Shared<LabelWrapper> footer;
    };

    static constexpr const char* CHALLENGE_REVEAL_AUDIO_KEY = "portal_reveal_pick_bonus_vo";
    static constexpr const char* FREESPIN_REVEAL_AUDIO_KEY = "portal_reveal_freespin_vo";
    /// Where a portal's own camera hangs while it draws the banners' texts, and the layer that it draws.
    static constexpr const char* EXTRA_CAMERA_PARENT = "0 Camera";
    static constexpr const char* EXTRA_CAMERA_LAYER = "WIDGET_UNDERLAY";
    static constexpr float MIN_BANNER_PICKME_PAUSE = 1;
    static constexpr float MAX_BANNER_PICKME_PAUSE = 3.5f;

    /// The overlay has a child for each root, and each of those has the labels "Header", "Text" and "Footer".
    virtual void beginPortal(const List<Ref<SceneObject>>& bannerRoots, const List<Shared<BannerInfo>>& banners,
        const Ref<SceneObject>& bannerOverlay, const Shared<SlotOutcome>& outcome, int64_t multiplier);
    virtual void beginPortalReveals(Ref<SceneObject> objClicked);
    /// The banners' click areas that a tap may take now; none once one is picked.
    List<Ref<BannerScript>> offeredBanners() const;

protected:
    /// Under autospins a banner is picked for the player once the banners have taken picks for an autospin's idle
    /// time, as a tap picks it: the pick only shows the bonus that the spin has won.
    void update() override;

    /// Takes what the portal shows and lays a click-me banner on each root, raised by the symbol spacing of the reel.
    void layOutBanners(const List<Ref<SceneObject>>& bannerRoots, const List<Shared<BannerInfo>>& banners,
        const Ref<SceneObject>& bannerOverlay, const Shared<SlotOutcome>& outcome, int64_t multiplier, int spacingReel);
    /// Hands the overlay to the bonus manager and notes where each slot's labels stand, leaving their texts.
    void attachBannerTexts();
    virtual void setupClickMeBanners();
    BannerType getClickMeBannerType(int clickMeIndex) const;

    /// Removes the hint once it has played out or, when forced, at once.
    virtual void stopPickMeAnimation(bool force);
    virtual Routine playPickMeAnimation();
    virtual void disableAllBannerClicks();
    /// Every collider under the banners and their texts, inactive ones included.
    void setBannerClicksEnabled(bool isEnabled);
    virtual Routine doBeginPortalReveals(Ref<SceneObject> objClicked, RevealDelegate revealDelegate);

    /// Reveals one of the banners that were not picked, and sees to what follows.
    virtual void revealBanners();
    virtual Ref<SceneObject> createRevealBanner(BannerType bannerName, const Ref<SceneObject>& parentBanner);
    /// Lays the type's reveal banner on a banner root, as createRevealBanner() does beside a click-me banner.
    Ref<SceneObject> createRevealBannerOn(BannerType bannerName, const Ref<Transform>& root);
    virtual void AnimateBannerFlyout(const Ref<SceneObject>& banner);
    virtual Routine doAnimateBannerOnly(Ref<SceneObject> banner);
    virtual Routine doAnimateBannerAndFlyout(Ref<SceneObject> banner);
    virtual void beginBonus();

    virtual Routine fadePortalBanners() { return {}; }

    Routine waitToDestroyPortalBanners();
    virtual void destroyPortalBanners();
    void playChallengeRevealAudio();
    void playFreespinRevealAudio();

    /// A label that is missing ignores what is written on it.
    static BannerLabels getBannerLabels(const Ref<SceneObject>& textObject);
    void setAllBannerTextInfo(BannerType bannerType, Text headerLabel, Text centerLabel, Text footerLabel,
        const std::string& textOverride = {});

    /// Moves the label on from where it is, so resetBannerPositions() comes first.
    virtual void setCorrectLabel(const Shared<BannerTextInfo>& banner, Text header, Text center, Text footer);
    virtual std::string getBannerText(const Shared<BannerTextInfo>& banner);
    virtual void resetBannerPositions(
        int index, const Ref<SceneObject>& top, const Ref<SceneObject>& middle, const Ref<SceneObject>& bottom);
    std::string getCreditsBannerText(bool ignoreBannerMap);
    virtual void processCreditsBannerText(
        const Ref<SceneObject>& bannerTextObject, Text header, Text center, Text footer);

    Ref<SceneObject> textObjectOf(int index) const;

    /// Fills bannerAnimators from the click-me banners, in slot order; a banner without an animator is left out.
    void collectBannerAnimators();
    /// Plays a pick-me on a banner drawn at random, then pauses, for as long as one of bannerAnimators is left.
    Routine playPickMeOnRandomBanners();
    /// At a pick, ends the hints when the click-me banner has hints of its own.
    void stopClickMePickMe();
    /// Waits until the animator's first layer is in one of the states and, when asked, until it has left it again.
    static Routine waitForState(Ref<Animator> animator, List<std::string> states, bool untilLeft = false);
    /// The pick-me of one entry of bannerAnimators, waited for before the pause.
    virtual Routine playBannerPickMe(int index) { return {}; }

    /// Hangs the camera under the interface's own, where it draws what the reveals put on its layer.
    static void parkExtraCamera(const Ref<Camera>& camera);
    /// Puts the slot's texts, and all below them, where the parked camera draws them.
    void moveTextsToExtraCameraLayer(int index);
    /// Draws a reveal banner of a bonus not won through the shader, and greys its labels and takes their style away.
    static void greyOutBanner(const Ref<SceneObject>& banner, const std::string& monochromeShader);
    /// Greys a reveal banner that was not picked: every renderer below it whose material takes a colour, its own
    /// included, and its widgets.
    static void tintBanner(const Ref<SceneObject>& banner, Color color);
    /// Whether the object is the banner's own click area or the "Text" of its texts.
    bool isPartOfBanner(const Ref<SceneObject>& object, int index) const;
    /// What stands beside the challenge and the free spins.
    std::optional<BannerType> thirdPrize() const;
    /// Lays the reveal banner of the type beside the slot's banner, or on the root given, with its texts; none for no
    /// type.
    Ref<SceneObject> reveal(int index, std::optional<BannerType> type, const Ref<Transform>& root = nullptr);

    float BEGIN_BONUS_DELAY_TIME = 1.5f;
    float WAIT_TO_DESTROY_PORTAL_BANNERS_DUR = 0;

    Shared<SlotOutcome> _outcome;
    int64_t _multiplier = 0;
    List<Ref<SceneObject>> _bannerRoots;
    List<Shared<BannerInfo>> _banners;
    OrderedMap<BannerType, Shared<BannerInfo>> _bannerMap;
    Ref<SceneObject> _revealVfx;
    Vec3 bannerAdjustment;

    /// The banners to pick from. One that has been revealed leaves an empty place.
    List<Ref<SceneObject>> bannerObjects;
    List<Ref<SceneObject>> revealedObjects;
    /// The click-me banners' animators that a pick-me may play on.
    List<Ref<Animator>> bannerAnimators;
    Ref<SceneObject> _bannerTextOverlay;
    List<Ref<SceneObject>> bannerTextObjects;
    /// Where each banner's header, center and footer began.
    List<std::array<Vec3, 3>> orginalBannerPositions;

    int _revealedIndex = -1;
    /// Whether a banner that was not picked shows the free spins, and the challenge.
    bool spinsAdded = false;
    bool bonusAdded = false;
    bool playingPickMeAnimation = false;

private:
    Ref<SceneObject> createBanner(BannerType type, const Ref<Transform>& root) const;
    void setupBannerTexts();
    bool hasBannerAnimatorLeft() const;

    /// Empties a banner's labels and puts them back in their places.
    BannerLabels blankLabelsOf(int index);
    Ref<SceneObject> pickMeTemplateOf(int index) const;

    bool hasPickMeHints() const { return pickMeTemplateOf(0) || pickMeTemplateOf(1) || pickMeTemplateOf(2); }

    void showPickMeHint(int index);

    std::optional<BannerType> nextMissedBonus();
    void revealWonBonus(int index);
    void revealMissedBonus(int index);
    void startWonBonus();

    float portalVOSoundDelay = 0.6f;
    bool fadeBannersBeforeDestroy = false;
    AutospinIdle pickIdle;
};

} // namespace casino
