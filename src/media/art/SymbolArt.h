#pragma once

#include "core/Prelude.h"

namespace platform {
class DataNode;
class InlinePictures;
class SceneObject;
} // namespace platform

namespace casino {

/// How a machine's symbols are painted from the pictures that its theme gives them: an emoji, or a drawing of the
/// machine's own that `symbol_drawings` names for the symbol. The low symbols take the machine's treatment
/// (`symbol_style`: metal, enamel, crystal, neon or a print), each in a colour of its own drawn from the palette, or
/// in its picture's own colours where the theme's `symbol_tones` is "own", with an outline and a bevel; the majors, the
/// wild, the bonus and the rest keep their own colours and stand off their tiles with a drop shadow and a rim of light.
/// Each picture is painted once, when first drawn: the texture `symbols/<look>#<colours>/<picture>`.
class SymbolArt {
public:
    /// The theme with its `symbol_style` filled in (the one that it names, or else one that its title asks for and
    /// no earlier machine of its colours wears) and with `symbol_art`: each of its pictures by the texture it is
    /// drawn as, keyed by the symbol's emoji, which names it in the record's scenes; and with `drawn_art`: the
    /// machine's own drawing of each symbol that it draws, unpainted, by the same emoji, for the props that show it;
    /// and with `low_art`, the start of a texture's name that paints any picture after it as the low symbols look.
    static DataNode themed(const DataNode& theme, const std::string& key);
    /// The drawing that the theme gives each symbol, keyed by the symbol's emoji (`symbol_drawings`, by its name); an
    /// emoji whose symbols have none is left out.
    static DataNode drawingsByPicture(const DataNode& theme);

    /// The texture that one of the theme's symbols is drawn as, once the theme is themed().
    static std::string textureOf(const DataNode& theme, const std::string& symbol);
    /// The same painting for a place that draws the symbol `drawnSide` pixels across on a screen of 1280x720, where
    /// the reels' would be blurred: painted at that size, up to LARGEST_SIDE, as "<texture>@<side>".
    static std::string textureOf(const DataNode& theme, const std::string& symbol, float drawnSide);

    /// The reels' painting of a symbol for a picture that shrinks it to `shownSide` pixels across, where painting it
    /// at the reels' size only to shrink it to a third would take several times the work: the same look painted at
    /// about twice that side, as "<texture>@<side>", which shrunk shows as the reels' painting would. A texture that
    /// is no painting of the reels', or a side that would come to theirs, gives the texture as it is.
    static std::string paintingToShrink(const std::string& painting, int shownSide);

    /// What a text of the machine draws in place of the emoji of each symbol that the theme (once themed()) gives a
    /// drawing of: the painting that the reels show, at about the size the emoji would show, so that a pay table's
    /// words show the same picture as the reels. None if the theme draws no symbol.
    static Shared<const InlinePictures> inlinePicturesOf(const DataNode& theme);
    /// The same for the machine of that key, from its record; none for a machine without one or that draws no symbol.
    static Shared<const InlinePictures> inlinePicturesOfMachine(const std::string& key);
    /// Gives every text and label under `root`, shown or not, the pictures (none gives each its emoji back).
    static void showPicturesInTexts(const Ref<SceneObject>& root, const Shared<const InlinePictures>& pictures);

    /// The side that a painting's texture is painted at, and 0 for a texture that is no painting.
    static int sideOf(const std::string& texture);

    /// Whether a symbol is a low one, painted in its machine's treatment rather than in its own colours.
    static bool isLow(const std::string& symbol);

    /// The treatments that the kit has, in order.
    static List<std::string> styles();

    /// How much wider a painted symbol is than its picture, for the room that its outline and shadow take.
    static constexpr float MARGIN = 1.25f;
    /// The side of the painting that the reels draw, in pixels.
    static constexpr int SIDE = 160;
    /// The largest painting that a symbol drawn larger is given: about ten times the pixels of the reels', a MiB.
    static constexpr int LARGEST_SIDE = 512;
};

} // namespace casino
