#pragma once

#include "core/Prelude.h"
#include "platform/scene/Component.h"

namespace casino {

/// Holds the developer panel's two skins, for screens of high and of low resolution.
class GUIScript : public Component {
public:
    struct Skin {
        static void describe(Description<Skin>& type);

        /// Of the text and the controls.
        float scale = 1;
    };

    static void describe(Description<GUIScript>& type);

    static inline Ref<GUIScript> instance;
    Skin devSkinHi{2};
    Skin devSkinLow;

private:
    void onCreate() override { instance = this; }
};

} // namespace casino
