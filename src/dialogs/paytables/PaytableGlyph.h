#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class RichText;
class TextureWidget;
} // namespace platform

namespace casino {

class PayTable;

/// One symbol on a pay-table page, with what each number of matches pays.
class PaytableGlyph : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<PaytableGlyph>& type);

    void init(const Shared<PayTable>& table, const std::string& symbol);
    void hide();

    /// What one credit of the pay table pays at the player's bet: the factor by which the server pays a line win of
    /// a spin at that bet. Outside a machine, the pays of its smallest bet.
    static int64_t payMultiplier();
    /// Shows the pays again at the player's bet, once it has changed.
    void showPaysAtTheBet();

    /// The match counts, and beside them the payouts.
    List<Ref<RichText>> keys;
    List<Ref<RichText>> labels;
    /// Marks where the symbol goes, and how large it may be.
    Ref<TextureWidget> symbolSlot;
    Ref<SceneObject> containerToCenter;

private:
    Shared<PayTable> shownTable;
    std::string shownSymbol;
    int64_t shownMultiplier = 0;
};

} // namespace casino
