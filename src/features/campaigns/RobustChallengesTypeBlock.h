#pragma once

#include "core/Prelude.h"
#include "platform/scene/Component.h"
#include "ui/animation/AnimationListController.h"

namespace platform {
class Animator;
class Renderer;
class RichText;
class Sprite;
} // namespace platform

namespace casino {

class UIMeterWidget;

/// One goal of a robust mission in its dialogs: the machine's picture, what it asks, a meter, and a button to play it.
class RobustChallengesTypeBlock : public Component {
public:
    static void describe(Description<RobustChallengesTypeBlock>& type);

    void setClickAction(Delegate<void(std::string)> callback) { buttonAction = callback; }
    void invokeClickAction();

    Ref<Renderer> gameIconRenderer;
    Ref<SceneObject> logo;
    Ref<RichText> bodyMessage;
    Ref<RichText> progress;
    Ref<UIMeterWidget> progressMeter;
    Ref<SceneObject> completionParent;
    Ref<SceneObject> completionMark;
    Ref<SceneObject> progressBar;
    Ref<SceneObject> playButtonMessage;
    Ref<Sprite> backgroundSprite;
    Delegate<void(std::string)> buttonAction;
    AnimationListController::AnimationInformationList completeAnimationController;
    Ref<Animator> animator;
    std::string gameKey;
};

} // namespace casino
