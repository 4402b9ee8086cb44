#pragma once

#include "core/scene/CommonSceneObject.h"

namespace casino {

/// The alphas of everything under an object, recorded before a fade so that it can be faded back.
struct AlphaRestoreData {
    CommonSceneObject::MaterialAlphaMap materialAlphaMap;
    OrderedMap<Ref<Widget>, float> uiAlphaMap;
    OrderedMap<Ref<RichText>, float> sdfTextLabelAlphaMap;
};

} // namespace casino
