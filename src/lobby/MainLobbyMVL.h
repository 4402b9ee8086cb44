#pragma once

#include "core/Prelude.h"
#include "lobby/MainLobby.h"
#include "platform/base/OrderedMap.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace platform {
class Stretch;
} // namespace platform

namespace casino {

class Dict;
class LobbyOption;
class MainLobbyBottomOverlayMVL;
class PageScroller;

/// The main lobby of the MVL edition: pages of two rows of tiles, each page built when it comes near.
class MainLobbyMVL : public MainLobby {
public:
    static void describe(Description<MainLobbyMVL>& type);

    static constexpr float MAX_VIEWPORT_SCALE = 1.12f;
    static constexpr float FEATURE_BUTTONS_OFF_Y = -1200;
    static constexpr int SEC_TO_HOUR = 3600;

    void refreshUserPanel();
    bool isOnFirstPage() const;
    void scrollToFirstPage();
    void scrollToLastPage();
    int getTrackedScrollPosition() const override;
    void refreshFriendsList() override;
    void updateFBConnectBonus() override;
    Routine resolutionChangeHandler() override;
    void pauseHandler(bool isPaused) override;
    Routine transitionToVIPLobby() override;
    Routine transitionToVOZLobby() override;
    void slideFeatureButtonsOff(float time);
    void slideFeatureButtonsOn(float time);
    Routine showHyperEconomyIntroWhenReady();

    Ref<PageScroller> pageScroller;
    Ref<MainLobbyBottomOverlayMVL> bottomOverlay;
    /// Scales the buttons below the pages, which copies over them match.
    Ref<Transform> featureButtonsSizer;

protected:
    void preAwake() override;
    void postAwake() override;
    void update() override;
    bool shouldShowMFS() const override;
    void restorePreviousScrollPosition() override;

private:
    Ref<SceneObject> featureArea() const;
    void startCarouselAfterSlide();
    void initPageScroller();
    void resurfacePopcornSale();
    Routine queueSlideToPageOne();

    /// Static, so that it leaves the to-do list even when the lobby has gone by its turn.
    static void slideToPageOne(Shared<Dict> args);
    void adjustForResolution();

    /// In the order of their spots; an option that covers several is listed once, at the first.
    OrderedMap<int, Shared<LobbyOption>> optionsBySpot(int page) const;
    void onCreatePagePanel(Ref<SceneObject> pagePanel, int page);
    void createTile(const Shared<LobbyOption>& option, const Ref<SceneObject>& pagePanel, int page, int spot);
    Ref<SceneObject> chooseTemplate(const LobbyOption& option) const;
    void loadOptionImages(int page);
    void onAfterGamesScroll();
    void clearDisplayedOptions(bool doForce);

    Ref<SceneObject> pageScrollerArrows;
    Ref<Stretch> viewportSizerStretch;
    Ref<SceneObject> transitionTemplate;
    Ref<SceneObject> optionButtonTemplateGeneric;
    Ref<SceneObject> optionButtonTemplateComingSoon;
    Ref<SceneObject> optionButtonTemplateAction;
    float FEATURE_BUTTONS_ON_Y = 0;
    float originalPageScrollerSpacingX = 1;
    List<Shared<LobbyOption>> displayedOptions;
};

} // namespace casino
