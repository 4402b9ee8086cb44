#pragma once

#include "core/Prelude.h"
#include "platform/math/Color.h"
#include "platform/math/Vector.h"

namespace platform {
struct Shader;
} // namespace platform

namespace casino {

class ReelGame;
class SymbolAnimator;

/// Symbols from a reel game's pool laid over single cells while the reels still spin. Each hangs on its reel's root,
/// which stands still while the strip under it spins, until the stop gives them all back to the pool as they were
/// lent: shader, colour, render queue, layer and name.
class PooledCellOverlays {
public:
    using Prepare = Delegate<void(SymbolAnimator&)>;

    /// The point of reel `key`, row `row` (both from 1, the row from the bottom) under that reel's root.
    static Vec3 cellPoint(ReelGame& game, int key, int row);

    /// Lends `name` from the pool (a pooled one where there is one) and lays it over reel `key`, row `row` at its own
    /// size, on the reel root's layer, named after the cell ("<its name>test_<key>_<row>"); then `prepare` may change
    /// its look. Nothing, with the reason logged, for a symbol the game has no template for or a reel it does not
    /// have.
    Ref<SymbolAnimator> lay(ReelGame& game, const std::string& name, int key, int row, const Prepare& prepare = {});

    /// Every overlay back to the pool, and the list empty.
    void releaseAll(ReelGame& game);

    bool empty() const { return symbols.empty(); }
    int count() const { return symbols.count(); }
    auto begin() const { return symbols.begin(); }
    auto end() const { return symbols.end(); }

    /// The overlays laid since the last release, in the order they were laid.
    List<Ref<SymbolAnimator>> symbols;

private:
    /// What an overlay looked like when the pool lent it.
    struct Lent {
        std::string name;
        int layer = 0;
        const Shader* shader = nullptr;
        Color color = Color::white();
        int renderQueue = -1;
    };
    List<Lent> lent;
};

} // namespace casino
