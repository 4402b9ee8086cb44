#pragma once

#include "core/Prelude.h"
#include "platform/base/StaticHeld.h"
#include "platform/scene/Component.h"

namespace platform {
class RichText;
class TouchArea;
} // namespace platform

namespace casino {

/// The race's token count beside the reels; a tap opens the map.
class RaceToRichesInGameCounter : public Component {
public:
    static void describe(Description<RaceToRichesInGameCounter>& type);

    void updateCounter();
    void counterClicked();

    Ref<RichText> label;
    Ref<TouchArea> buttonCollider;

    /// The counter made last.
    static inline StaticHeld<RaceToRichesInGameCounter> instance;

protected:
    void onCreate() override;
};

} // namespace casino
