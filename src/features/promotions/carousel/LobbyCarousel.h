#pragma once

#include "core/Prelude.h"
#include "features/promotions/carousel/CarouselData.h"
#include "platform/base/StaticHeld.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"

#include <map>

namespace casino {

class CarouselPanelBase;
class GameTimer;
class PageScroller;

/// The lobby's strip of promotional slides: the looped slides as pages of a looping scroller, each shown for its
/// own time, held still once the player touches it and paused after the arrows; a tap runs the slide's action.
class LobbyCarousel : public RuxoCoroutineBehaviour {
public:
    static constexpr float QADE_CHECK_COOLDOWN = 60;
    static constexpr int DISPLAY_SECONDS_DEFAULT = CarouselData::DISPLAY_SECONDS_DEFAULT;
    static constexpr int DISPLAY_PAUSED_SECONDS = 10;

    static void describe(Description<LobbyCarousel>& type);
    static Held<LobbyCarousel> instance() { return current; }
    /// Shows or hides the watch-to-earn slide as the videos come and go.
    static void checkWatchToEarn();
    static void resetStaticClassData();

    /// Builds the pages again from the looped slides.
    void init();
    void startAutoSlideTimer();
    void stopCarousel();
    void startPausedTimer();
    void slideClicked();
    void startTouchingCarousel();
    void qadeReset();
    /// For the bars that slide over the carousel.
    void setSwipeEnabled(bool enabled);
    Ref<CarouselPanelBase> findTemplate(CarouselData::Type slideType);

    Ref<PageScroller> pageScroller;
    List<Ref<CarouselPanelBase>> carouselPanelTemplates;
    Shared<GameTimer> delayTimer;
    int currentPage = 1;
    float defaultX = 0;
    bool shouldForceQadeCheck = true;
    Shared<GameTimer> qadeCooldown;

protected:
    void onCreate() override;
    void update() override;

private:
    void advance();
    int displaySecondsAt(int position) const;
    void onAfterScroll();
    void onClickPageIndicator(int newScrollPos);
    void onClickScrollLeft(int newScrollPos);
    void onClickScrollRight(int newScrollPos);
    void onCreatePagePanel(Ref<SceneObject> pagePanel, int index);

    static inline StaticHeld<LobbyCarousel> current;
    static inline std::map<CarouselData::Type, Ref<CarouselPanelBase>> templateDictionary;
};

} // namespace casino
