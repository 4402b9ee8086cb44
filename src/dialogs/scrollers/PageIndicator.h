#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class ImageButton;
} // namespace platform

namespace casino {

class PageScroller;

/// One dot in a page scroller's row of dots.
class PageIndicator : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<PageIndicator>& type);

    /// Not clickable while its page shows.
    Ref<ImageButton> button;
    int page = 0;
    Ref<PageScroller> pageScroller;

private:
    void OnClick();
};

} // namespace casino
