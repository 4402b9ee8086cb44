/*
 * Declares the component that shows, hides and dresses two mesh renderers beside a bonus screen.
 * The one-line show methods each hand a static loader to forceShow(), so a new set of art needs a
 * loader and one such method. The loaders and one getWingBounds() take renderers as arguments
 * instead of reading the members, so they work without a wings object. `current` and the two
 * meshes are static, and so are shared by the whole program.
 */
#pragma once

#include "media/bundles/AssetDelegates.h"
#include "platform/base/StaticHeld.h"
#include "platform/math/Bounds.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class Mesh;
class MeshRenderer;
} // namespace platform

namespace casino {

/// The art at both sides of a bonus screen, for screens wider than it. One texture serves both sides.
class BonusGameWings : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<BonusGameWings>& type);

    enum class WingSideEnum { Left, Right };
    using Quad = const Ref<MeshRenderer>&;

    static Held<BonusGameWings> instance() { return current; }
    static Shared<Mesh> leftWingMesh();
    static Shared<Mesh> rightWingMesh();
    void show();
    void hide();
    void adjustWingZDepth(bool wingsInForeground);

    // For a bonus that changes its stage.
    void forceShowNormalWings(bool inForeground) { forceShow(inForeground, forceLoadBaseTextures); }
    void forceShowPortalWings(bool inForeground) { forceShow(inForeground, forceLoadPortalTextures); }
    void forceShowChallengeWings(bool inForeground) { forceShow(inForeground, forceLoadChallengeTextures); }
    void forceShowSecondaryChallengeWings(bool inForeground)
    {
        forceShow(inForeground, forceLoadSecondaryChallengeTextures);
    }
    void forceShowThirdChallengeWings(bool inForeground) { forceShow(inForeground, forceLoadThirdChallengeTextures); }
    void forceShowFourthChallengeWings(bool inForeground) { forceShow(inForeground, forceLoadFourthChallengeTextures); }
    // The name is overloaded: the loader passed on here is the static one with two Quad
    // parameters, chosen because forceShow() expects a pointer of that type.
    void forceLoadFreeSpinIntroTextures(bool inForeground) { forceShow(inForeground, forceLoadFreeSpinIntroTextures); }
    // A call that names no variant asks for variant 1.
    void forceShowFreeSpinWings(bool inForeground, int wingVariant = 1);

    /// The art that suits what is being played.
    static void loadTextures(Quad left, Quad right, bool isBigWin);
    // The loaders share one signature. A loader with any other parameters would not fit the
    // pointer that forceShow() takes.
    static void forceLoadBaseTextures(Quad left, Quad right);
    static void forceLoadPortalTextures(Quad left, Quad right);
    static void forceLoadChallengeTextures(Quad left, Quad right);
    static void forceLoadSecondaryChallengeTextures(Quad left, Quad right);
    static void forceLoadThirdChallengeTextures(Quad left, Quad right);
    static void forceLoadFourthChallengeTextures(Quad left, Quad right);
    static void forceLoadFreeSpinIntroTextures(Quad left, Quad right);
    static void forceLoadFreeSpinTextures(Quad left, Quad right);
    static void forceLoadFreeSpinVariantTwoTextures(Quad left, Quad right);
    static void forceLoadFreeSpinVariantThreeTextures(Quad left, Quad right);

    Bounds getWingBounds(WingSideEnum side) const { return getWingBounds(quadOn(side)); }
    static Bounds getWingBounds(Quad wingFilter);
    Vec3 getWingLocalPosition(WingSideEnum side) const;

    // Despite the names these refer to MeshRenderers, and quadOn() picks between them.
    Ref<MeshRenderer> leftMeshFilter;
    Ref<MeshRenderer> rightMeshFilter;

protected:
    void onCreate() override;
    void update() override;

private:
    // Returns a reference to the member itself, so it must not outlive this object.
    Quad quadOn(WingSideEnum side) const { return side == WingSideEnum::Left ? leftMeshFilter : rightMeshFilter; }
    // `loadArt` is a plain function pointer, so it takes static members but no lambda that
    // captures.
    void forceShow(bool inForeground, void (*loadArt)(Quad, Quad));

    static inline StaticHeld<BonusGameWings> current;
    // Built on first use, and shared by every pair of wings.
    static inline Shared<Mesh> _leftWingMesh;
    static inline Shared<Mesh> _rightWingMesh;
};

} // namespace casino
