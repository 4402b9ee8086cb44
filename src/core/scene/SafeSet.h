#pragma once

#include "core/Prelude.h"
#include "platform/math/Color.h"

namespace platform {
class Label;
class RichText;
} // namespace platform

namespace casino {

class LabelWrapper;
class VIPLevel;
class VIPNewIcon;

/// Setters for parts that a template may leave out. Each tells whether its target was there.
class SafeSet {
public:
    static bool labelText(const Ref<Label>& label, const std::string& text, bool shouldLog = false);
    static bool labelText(const Ref<RichText>& label, const std::string& text, bool shouldLog = false);
    static bool labelText(const Shared<LabelWrapper>& label, const std::string& text, bool shouldLog = false);
    static bool labelColor(const Ref<RichText>& label, Color color, bool shouldLog = false);
    static bool sceneObjectActive(const Ref<SceneObject>& sceneObject, bool isActive, bool shouldLog = false);
    static bool componentSceneObjectActive(const Ref<Component>& component, bool isActive, bool shouldLog = false);
    static void sceneObjectListActive(const List<Ref<SceneObject>>& sceneObjectList, bool active);
    static bool vipIconLevel(const Ref<VIPNewIcon>& icon, int level, bool shouldLog = false);
    static bool vipIconLevel(const Ref<VIPNewIcon>& icon, const Shared<VIPLevel>& level, bool shouldLog = false);

private:
    /// Always gives false.
    static bool logError(const char* message, bool shouldLog);
};

} // namespace casino
