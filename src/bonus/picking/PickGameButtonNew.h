#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class Animator;
class Material;
class MeshRenderer;
class Sprite;
} // namespace platform

namespace casino {

class LabelWrapper;

/// The parts of a pick button whose labels may be of either text renderer.
class PickGameButtonNew : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<PickGameButtonNew>& type);

    Ref<SceneObject> button;
    Ref<Animator> animator;
    Shared<LabelWrapper> revealNumberLabel;
    Shared<LabelWrapper> multiplierLabel;
    Shared<LabelWrapper> extraLabel;
    Ref<Sprite> imageReveal;
    List<Ref<Sprite>> multipleImageReveals;
    Shared<Material> material;
    std::string pickMeSoundName;
    List<Ref<MeshRenderer>> glowList;
    List<Ref<MeshRenderer>> glowShadowList;
};

} // namespace casino
