#pragma once

#include "core/Prelude.h"
#include "core/routines/RuxoCoroutineBehaviour.h"

namespace casino {

class PageScroller;

/// The lobby's slide show of promotions.
class LobbyCarousel : public RuxoCoroutineBehaviour {
public:
    // TODO(promotions): not built yet; these members answer as an inactive feature would.
    void qadeReset() {}
    void startAutoSlideTimer() {}
    void stopCarousel() {}
    static Held<LobbyCarousel> instance() { return nullptr; }
    void checkWatchToEarn() {}
    void setSwipeEnabled(bool enabled) {}
    Ref<PageScroller> pageScroller;
};

} // namespace casino
