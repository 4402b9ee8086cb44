#pragma once

#include "platform/math/Color.h"
#include "platform/render/Mesh.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"
#include "slots/engine/setup/ReelSetup.h"

namespace platform {
class Material;
class Mesh;
class MeshRenderer;
} // namespace platform

namespace casino {

class ReelGame;
class SlotReel;

/// The base of every win outline: one mesh in three layers (a dark outline, a coloured inline and a thin highlight),
/// which fades in and out as a whole.
class OutcomeDisplayScript : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<OutcomeDisplayScript>& type);

    using Reels = List<Shared<SlotReel>>;
    using Materials = List<Shared<Material>>;

    static constexpr int LINE_ONLY_OFFSET = 500;
    static constexpr float FADE_DURATION = 0.25f;

    virtual Color color() const { return _color; }

    /// The outline keeps its own alpha.
    virtual void setColor(Color value);
    float alpha() const { return _alpha; }
    void setAlpha(float value);
    virtual void updateColors();

    /// With no seconds it stays until it is hidden.
    virtual Routine show(float seconds = 0, float delay = 0);
    virtual Routine hide();

    /// The world position of a cell's centre. Boxes count from the bottom.
    Vec3 getReelCenterPosition(const Reels& reelArray, int reelIndex, int boxIndex, int layer) const;
    /// How large the cells of that reel are drawn against the machine's usual cell: less than 1 on a reel that has
    /// grown taller and shrinks to keep to the window, so that its boxes frame its smaller symbols.
    float getReelCellScale(const Reels& reelArray, int reelIndex, int boxIndex, int layer) const;
    /// The cell's row within its own small reel.
    int getIndependentReelCenterPositionOffset(int reelIndex, int boxIndex) const;
    Vec3 getReelCenterPositionWhileApplicationNotRunning(
        int reelIndex, int boxIndex, const ReelSetup::LayerInformation& info);

    Ref<MeshRenderer> meshFilter;
    Shared<Material> lineMaterial;
    Color outlineColor = Color::black();
    Color highlightColor = Color::white();
    /// Without this, outlines of the same index share their materials, and so their colour.
    bool disableCachedMaterials = false;
    bool isShowing = false;
    int paylineIndex = 0;

protected:
    static constexpr int LAYER_COUNT = 3;

    /// Keeps a drawer's parts, one for each layer, until combineMeshes().
    void prepareCombineParts(const List<MeshPart>& parts);
    void addBox(Vec3 center, Vec2 halfSize, Vec2 centerOffset = {});
    /// A box of several cells that hangs down from the given one.
    void addTallBox(Vec3 topCell, Vec2 cellSize, int cells);
    static MeshPart createCombineInstance(const Shared<Mesh>& mesh) { return {.mesh = mesh}; }
    virtual void combineMeshes();
    Materials getMaterials(bool isForLineOnly, Color newColor);
    /// Without a game the outline reports that, destroys itself and gives false.
    bool attachTo(const Ref<ReelGame>& gameInstance);
    void joinActivePaylines(const std::string& name);

    Ref<ReelGame> _gameInstance;
    Ref<ReelSetup> reelSetup;
    List<List<MeshPart>> combineInstances = List<List<MeshPart>>(LAYER_COUNT);

private:
    Ref<SceneObject> reelRootOf(const Reels& reelArray, int reelIndex, int boxIndex, int layer) const;
    static float cellScaleOf(const Ref<SceneObject>& root);
    Vec3 positionAbove(const Ref<SceneObject>& root, int cells) const;
    Materials getCachedMaterials(bool isForLineOnly, Color newColor) const;
    Materials getInstanceMaterials(Color newColor);
    Shared<Material> createLayerMaterial(int layer) const;
    void tint(const Materials& materials, Color inlineColor) const;

    Materials instanceMaterials;
    Color _color = Color::yellow();
    float _alpha = 1;
    /// Counts the shows and hides begun, so that each knows whether a later one has taken over.
    int latestFade = 0;
};

} // namespace casino
