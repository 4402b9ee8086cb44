#pragma once

#include "core/Prelude.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace casino {

/// Cross-fades two groups of objects back and forth.
class FadeInAnOut : public Component {
public:
    static void describe(Description<FadeInAnOut>& type);

    using Group = List<Ref<SceneObject>>;

    /// Starts again from the first group.
    void init();
    static void activateGroup(const Group& group, bool activeState);
    void deactiveAllGroups();

    /// Stops the next time that the first group is due to fade out.
    void stopAtStartGroup() { stopsAtFirstGroup = true; }

    Group group1;
    Group group2;
    float holdTime = 1;
    float fadeTime = 1;
    bool makeGroupMembersActive = true;
    bool initOnStart = true;
    bool isOneShot = false;

protected:
    void onStart() override;
    void update() override;

private:
    void fade(const Group& group, float from, float to, float duration);

    float curTime = 0;
    bool paused = true;
    bool showsFirstGroup = true;
    bool stopsAtFirstGroup = false;
};

} // namespace casino
