#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace casino {

/// Marks a part of a list panel as an invisible sizing box, or as content that takes no room in the list.
class ListScrollerSpacer : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<ListScrollerSpacer>& type);

    bool doIgnoreForSpacing = false;
};

} // namespace casino
