#pragma once

#include "core/Prelude.h"
#include "platform/math/Color.h"

namespace platform {
class Label;
class RichText;
} // namespace platform

namespace casino {

/// Setters for parts that a template may leave out. Each tells whether its target was there.
///
/// The game's text wrappers (LabelWrapper) and VIP icons (VIPNewIcon) lie above core, so their setters are written for
/// anything of their kind and compile where they are called.
class SafeSet {
public:
    static bool labelText(const Ref<Label>& label, const std::string& text, bool shouldLog = false);
    static bool labelText(const Ref<RichText>& label, const std::string& text, bool shouldLog = false);
    template <typename Wrapper>
    static bool labelText(const Shared<Wrapper>& label, const std::string& text, bool shouldLog = false)
    {
        if (!label)
            return logError(nullLabelMessage, shouldLog);
        label->setText(text);
        return true;
    }
    static bool labelColor(const Ref<RichText>& label, Color color, bool shouldLog = false);
    static bool sceneObjectActive(const Ref<SceneObject>& sceneObject, bool isActive, bool shouldLog = false);
    static bool componentSceneObjectActive(const Ref<Component>& component, bool isActive, bool shouldLog = false);
    static void sceneObjectListActive(const List<Ref<SceneObject>>& sceneObjectList, bool active);
    template <typename Icon>
    static bool vipIconLevel(const Ref<Icon>& icon, int level, bool shouldLog = false)
    {
        return setIconLevel(icon, level, shouldLog);
    }
    template <typename Icon, typename Level>
    static bool vipIconLevel(const Ref<Icon>& icon, const Shared<Level>& level, bool shouldLog = false)
    {
        return setIconLevel(icon, level, shouldLog);
    }

private:
    static constexpr const char* nullLabelMessage = "SafeSet -- trying to set null label";

    template <typename Icon, typename Level>
    static bool setIconLevel(const Ref<Icon>& icon, const Level& level, bool shouldLog)
    {
        if (!icon)
            return logError("SafeSet -- trying to setLevel on null VIPNewIcon", shouldLog);
        icon->setLevel(level);
        return true;
    }

    /// Always gives false.
    static bool logError(const char* message, bool shouldLog);
};

} // namespace casino
