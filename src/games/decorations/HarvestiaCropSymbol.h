#pragma once

#include "core/Prelude.h"
#include "platform/scene/Component.h"

namespace casino {

/// Gives each crop mesh of a crop symbol a material of its own, on the first row of the crop texture, so that the
/// farm's levels can move each symbol's row without touching the others.
class HarvestiaCropSymbol : public Component {
public:
    static void describe(Description<HarvestiaCropSymbol>& type);

    List<Ref<SceneObject>> cropMeshes;

protected:
    void onCreate() override;
};

} // namespace casino
