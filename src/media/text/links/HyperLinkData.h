#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace casino {

/// The action of the link whose touch area it is on.
class HyperLinkData : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<HyperLinkData>& type);

    std::string action;
};

} // namespace casino
