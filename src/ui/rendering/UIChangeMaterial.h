#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class Material;
} // namespace platform

namespace casino {

/// Gives the widget on its object another material.
class UIChangeMaterial : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<UIChangeMaterial>& type);

    Shared<Material> customMaterial;

protected:
    void onStart() override;
};

} // namespace casino
