#pragma once

#include "core/Prelude.h"

namespace platform {
class DataNode;
} // namespace platform

namespace casino {

/// How a machine's symbols are painted from the pictures that its theme gives them. The low symbols take the
/// machine's treatment (`symbol_style`: metal, enamel, crystal, neon or a print), each in a colour of its own drawn
/// from the palette, with an outline and a bevel; the majors, the wild, the bonus and the rest keep their own colours
/// and stand off their tiles with a drop shadow and a rim of light. Each picture is painted once, when first drawn:
/// the texture `symbols/<look>#<colours>/<picture>`.
class SymbolArt {
public:
    /// The theme with its `symbol_style` filled in (the one that it names, or else one that its title asks for and
    /// no earlier machine of its colours wears) and with `symbol_art`: each of its pictures by the texture it is
    /// drawn as.
    static DataNode themed(const DataNode& theme, const std::string& key);

    /// The texture that one of the theme's symbols is drawn as, once the theme is themed().
    static std::string textureOf(const DataNode& theme, const std::string& symbol);

    /// Whether a symbol is a low one, painted in its machine's treatment rather than in its own colours.
    static bool isLow(const std::string& symbol);

    /// The treatments that the kit has, in order.
    static List<std::string> styles();

    /// How much wider a painted symbol is than its picture, for the room that its outline and shadow take.
    static constexpr float MARGIN = 1.25f;
};

} // namespace casino
