#pragma once

#include "core/Prelude.h"

namespace casino {

/// One slide of the lobby's carousel.
class CarouselData : public Counted {
public:
    // TODO(promotions): keep the slides. Until then these members answer as an inactive feature would.
    static Shared<CarouselData> findActiveByAction(const std::string& action) { return nullptr; }
    static Shared<CarouselData> findInactiveByAction(const std::string& action) { return nullptr; }
    void activate(bool doPrepareData) {}
    void deactivate() {}
    static inline std::string versionUrl;
    static void loginInit() {}
    // TODO(feature): activate every slide that is not active, so that testers see them all.
    static void activateAll() {}
    bool getIsValid() const { return false; }
    std::string actionName;
    std::string actionParameter;
};

} // namespace casino
