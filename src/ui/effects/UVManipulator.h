#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class Mesh;
} // namespace platform

namespace casino {

/// Shows a texture on a quad as if it were fixed to a controlling transform, which so pans, zooms and turns it.
class UVManipulator : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<UVManipulator>& type);

    /// Also called directly, to apply the mapping at once.
    void update() override;

    /// Made as a child unless it is set.
    Ref<Transform> controlTransform;
    /// The texture point at the quad's centre while the controller is at rest.
    Vec2 uvCenter{0.5f, 0.5f};
    /// Asks for the present pan to be folded into `uvCenter`.
    bool recenterController = false;
    bool scaleWithController = false;
    /// Measures the texture in the quad's own scale, so that a quad that is not square does not distort it.
    bool rectangleFriendly = false;

protected:
    void onCreate() override { update(); }

private:
    struct Inputs {
        Vec2 position;
        Vec2 scale = Vec2::one();
        Vec2 parentScale;
        Vec2 uvCenter;
        float angle = -9999;
        bool rectangleFriendly = false;

        bool operator==(const Inputs&) const = default;
    };

    void setUp();
    void apply(const Inputs& now);

    Shared<Mesh> mesh;
    Inputs last;
};

} // namespace casino
