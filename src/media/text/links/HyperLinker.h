#pragma once

#include "core/Prelude.h"
#include "platform/base/OrderedMap.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class Atlas;
class Label;
} // namespace platform

namespace casino {

/// Underlines the links in a widget label's text, and passes a click on one to a handler.
class HyperLinker : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<HyperLinker>& type);

    void setLabelText(const std::string& text);

    Ref<Label> label;
    /// The handler is given the link's object, which has a HyperLinkData.
    Ref<SceneObject> functionTarget;
    std::string functionName;
    Shared<Atlas> underlineAtlas;

protected:
    void update() override;

private:
    void createLinks();
    bool createLink(const std::string& linkText, const std::string& action, int i);

    /// Finds a link that the word wrap has split after a space or a hyphen.
    void tryWrapping(const std::string& linkText, const std::string& action, int i);
    void addUnderline(const std::string& linkText, Vec3 corner, float width);
    void addCollider(const std::string& linkText, const std::string& action, Vec3 corner, Vec3 size);
    float getTextWidth(const std::string& text);
    Ref<SceneObject> addObject(const std::string& name, const Ref<Transform>& parent);

    /// Each link's action, by its text.
    OrderedMap<std::string, std::string> linkInfos;
    Ref<SceneObject> underlinesParent;
    std::optional<std::string> lastText;
    List<std::string> lines;
    Vec2 labelSize;
};

} // namespace casino
