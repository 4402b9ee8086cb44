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

    /// The match counts, and beside them the payouts.
    List<Ref<RichText>> keys;
    List<Ref<RichText>> labels;
    /// Marks where the symbol goes, and how large it may be.
    Ref<TextureWidget> symbolSlot;
    Ref<SceneObject> containerToCenter;
};

} // namespace casino
