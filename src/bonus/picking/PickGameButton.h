#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class Animator;
class Label;
class Material;
class MeshRenderer;
class Sprite;
} // namespace platform

namespace casino {

class LabelWrapperComponent;

/// The parts of one pick button. A game whose buttons have more parts derives from it.
class PickGameButton : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<PickGameButton>& type);

    /// What is clicked.
    Ref<SceneObject> button;
    Ref<Animator> animator;
    Ref<Label> revealNumberLabel;
    Ref<LabelWrapperComponent> revealNumberWrapper;
    Ref<Label> revealNumberOutlineLabel;
    Ref<Label> revealGrayNumberLabel;
    Ref<LabelWrapperComponent> revealGrayNumberWrapper;
    Ref<Label> revealGrayNumberOutlineLabel;
    Ref<Label> multiplierLabel;
    Ref<Label> multiplierOutlineLabel;
    Ref<Label> extraLabel;
    Ref<Label> extraOutlineLabel;
    Ref<SceneObject> extraGo;
    Ref<Sprite> imageReveal;
    List<Ref<Sprite>> multipleImageReveals;
    Shared<Material> material;
    /// Played with this button's invitation, beside the game's own sound.
    std::string pickMeSoundName;
    List<Ref<MeshRenderer>> glowList;
    List<Ref<MeshRenderer>> glowShadowList;
};

} // namespace casino
