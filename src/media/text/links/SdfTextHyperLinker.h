#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class Camera;
class RichText;
} // namespace platform

namespace casino {

/// Underlines the links in a rich text, and runs a link's action when it is tapped.
class SdfTextHyperLinker : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<SdfTextHyperLinker>& type);

    void parseLinks();

    Ref<RichText> label;
    List<std::string> linkActions;
    /// When set, it gets a tapped link's action, which is then not run.
    Delegate<void(std::string)> linkHandler;

    /// Runs a tapped link's action otherwise: the live features' DoSomething::now, which lives above this floor and
    /// defines this (features/promotions/DoSomething.cpp), so a program without it does not link.
    static void runAction(const std::string& action);

protected:
    void onStart() override;
    void update() override;

private:
    std::string lastText;
    Ref<Camera> linkCamera;
};

} // namespace casino
