#pragma once

#include "core/Prelude.h"
#include "platform/scene/Component.h"

namespace casino {

/// Holds the parts that a custom slide is built from while the slides are set up in a scene; it does nothing itself.
class CarouselSetupScript : public Component {
public:
    static void describe(Description<CarouselSetupScript>& type);

    Ref<SceneObject> elementsParent;
    Ref<SceneObject> imageTemplate;
    Ref<SceneObject> labelTemplate;
};

} // namespace casino
