/*
 * Declares the symbol that stretches one background and one frame to many block sizes, together
 * with the records that configure it. What holds for each size sits in anchoredPieces and widgets,
 * and what differs by size sits in a ConfigurationData, chosen by its cell counts.
 */
#pragma once

#include "platform/base/OrderedMap.h"
#include "platform/math/Rect.h"
#include "platform/widgets/Pivot.h"
#include "slots/engine/expanding/ExpandingReelSymbolBase.h"

namespace platform {
class Camera;
class MeshRenderer;
class Panel;
class Sprite;
} // namespace platform

namespace casino {

/// An expanding symbol that fits its background and the sprites of its frame to the block of cells.
class ExpandingReelSymbol : public ExpandingReelSymbolBase {
public:
    // Ties an item to a point of the frame, found again from the frame's size on each rebuild.
    struct AnchorData {
        static void describe(Description<AnchorData>& type);

        Ref<Transform> item;
        Pivot anchor = Pivot::TopLeft;
    };

    // The scale is a factor on the frame's size and not a final size. A pixel-perfect axis keeps
    // the sprite's natural length instead, and isVertical exchanges width and height.
    struct SizingData {
        static void describe(Description<SizingData>& type);

        Ref<Sprite> sprite;
        Vec3 scale = Vec3::one();
        bool pixelPerfectWidth = false;
        bool pixelPerfectHeight = false;
        bool isVertical = false;
    };

    struct SpriteSwapData {
        static void describe(Description<SpriteSwapData>& type);

        Ref<Sprite> sprite;
        std::string spriteName;
        bool makePixelPerfect = false;
    };

    // Scales that hold only while their configuration is current; setSize() puts the parts back to
    // one when it changes.
    struct ScaleData {
        static void describe(Description<ScaleData>& type);

        List<Ref<Transform>> transforms;
        Vec3 scale = Vec3::one();
    };

    struct ConfigurationData {
        static void describe(Description<ConfigurationData>& type);

        int cellsWide = 0;
        int cellsHigh = 0;
        Rect backgroundUV{0, 0, 1, 1};
        List<SizingData> sizes;
        List<ScaleData> scales;
        List<SpriteSwapData> spriteSwaps;
    };

    static void describe(Description<ExpandingReelSymbol>& type);

    void init() override;
    void setSize(const Ref<ReelGame>& reelGame, int cellsWide, int cellsHigh) override;
    List<SupportedSize> getSupportedSizeList() const override;
    void setSymbolAlpha(float alpha) override;

    Ref<MeshRenderer> backgroundFilter;
    List<AnchorData> anchoredPieces;
    /// The sprites that are resized whatever the size.
    List<SizingData> widgets;
    List<Shared<ConfigurationData>> symbolData;

    // Null until setSize() finds a configuration, and rebuild() reads it without a check.
    Shared<ConfigurationData> currentData;
    /// In world units.
    Rect currentSize;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    Rect frameFor(const Ref<ReelGame>& reelGame, int cellsWide, int cellsHigh) const;
    void rebuild();
    void rebuildBackground();
    void resize(const SizingData& sizing) const;
    void showParts(bool show);

    // May be null, in which case only the background is shown and faded.
    Ref<Panel> framePanel;
    Ref<Camera> renderCam;
    OrderedMap<std::string, Shared<ConfigurationData>> symbolDataLookup;
};

} // namespace casino
