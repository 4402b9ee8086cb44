#pragma once

#include "core/Prelude.h"
#include "platform/base/EnumNames.h"
#include "platform/base/OrderedMap.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace platform {
class Anchor;
class ImageButton;
class RichText;
class Sprite;
} // namespace platform

namespace casino {

class XPUI;

/// The top bar: credits, the level meter, and the buttons that lead to the lobby, the shop and the settings.
class OverlayTop : public Component {
public:
    static void describe(Description<OverlayTop>& type);

    enum class SlideOutDir { Left, Right, Up, Down };

    /// The overlay calls this each frame in which no bonus is running.
    virtual void step();

    /// Hidden, it goes on running.
    void show(bool doShow);
    Routine slideOut(SlideOutDir direction, float duration, bool isWingsDistance);
    void restorePosition();

    /// Counts up to the player's credits. A fall shows at once.
    void updateCredits(bool playCreditsRollupSound);
    void updateCreditsRoll(int64_t value);

    /// Gives the number of inbox items that have not expired.
    virtual int updateInboxCount();
    virtual void setButtons(bool isEnabled);
    virtual void setVIPInfo();

    virtual void showLobbyButton() = 0;
    virtual void hideLobbyButton() = 0;
    virtual void setupSaleNotification() {}

    /// The two meters share whatever the screen is wider than the narrowest.
    virtual void adjustForResolution();

    void resolutionChangeHandler() { adjustForResolution(); }

    void clickLobbyButton();
    void inboxButtonClicked(const std::string& tracking);

    void inboxTopClicked() { inboxButtonClicked("top_nav"); }

    void onClickLobbyButton();
    void MVLLogoClicked();
    void clickVIPButton();
    void clickBuyCredits();
    void settingsClicked();
    void specialOfferClicked();

    Ref<XPUI> xpUI;
    Ref<RichText> creditsSdfText;
    Ref<ImageButton> lobbyButton;
    /// The spin panel lays the reels out below this.
    Ref<Transform> bottomEdge;
    int64_t creditsDisplayAmount = 0;

protected:
    /// The meter and the anchors below have to be created first, so the bar sets itself up when it starts.
    void onStart() override;

    virtual float scaleAdjust() const { return 1; }

    static bool isAutoSpinning();

    /// A count's badge is its label's parent, which shows only above 0.
    static void showCount(const Ref<RichText>& label, int count);

    Ref<Sprite> background;
    Ref<Sprite> backgroundWingsWidth;
    Ref<Transform> creditsMeterBG;
    Ref<ImageButton> toolsButton;
    Ref<ImageButton> buyCreditsButton;
    Ref<SceneObject> saleNotification;
    Ref<Anchor> specialOfferAnchor;
    Ref<Transform> specialOfferButton;
    bool didInitialize = false;
    float xpMeterAnchorOffset = 0;
    float specialOfferAnchorOffset = 0;

private:
    bool canGoBack() const;
    /// A tap on the home button while a spin's wins hold the buttons off: the tap cuts the count short, as any tap
    /// does, and the player is taken home once the game comes to rest, instead of having to tap again. Under autospins
    /// the tap ends the run at once, so that home comes after the spin under way.
    void noticeHomeTapWhileBusy();
    bool isUnderLobbyButton(Vec2 screenPoint) const;
    static void countClick(const std::string& kingdom, const std::string& phylum = {});

    float defaultXpMeterWidth = 0;
    bool isHomeTapPending = false;
    float defaultCreditsMeterWidth = 0;
    int latestRollup = 0;
    /// When the count under way is over at the latest, in game time; 0 while none runs.
    float countEndsBy = 0;
    OrderedMap<Ref<Anchor>, bool> anchorEnabledMap;
};

ENUM_NAMES(OverlayTop::SlideOutDir, Left, Right, Up, Down);

} // namespace casino
