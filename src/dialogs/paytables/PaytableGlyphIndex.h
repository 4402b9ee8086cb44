#pragma once

#include "platform/base/OrderedMap.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"

#include <optional>

namespace platform {
class TextureWidget;
} // namespace platform

namespace casino {

class PayTable;
class PaytableGlyph;
class PaytableSpecial;
class SlotGameData;

/// A pay-table page of symbols. It takes their pictures and models from the running base game.
class PaytableGlyphIndex : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<PaytableGlyphIndex>& type);

    void ReloadSymbols();

    /// Hands borrowed models back to the base game.
    void ReleaseSymbols();
    Shared<PayTable> GetPayTable() const;
    void SetSymbol(const std::string& symbol, const Ref<TextureWidget>& symbolSlot);
    static void fadeIn(const Ref<TextureWidget>& picture);
    Routine fade3dSymbolInOverTime(Ref<SceneObject> symbol, float duration);

    /// Whether models are borrowed from the base game's cache.
    bool isUsingSymbolCaching = false;
    List<Ref<PaytableSpecial>> specials;
    List<Ref<PaytableGlyph>> glyphs;
    /// Which level of the game's pay table and models the page shows.
    int symbolLevel = 1;

protected:
    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

private:
    void fillEntries(const Shared<PayTable>& table);
    /// Lays out the entries in view: up to three special entries on a row, a second row when there are more, and the
    /// symbols' cards in the room left below them.
    void layOutEntries(int specialsShown, int glyphsShown);
    void placeModel(const Ref<SceneObject>& model, const Ref<TextureWidget>& slot, const std::string& symbolName);

    /// Each borrowed model, and the parent that it was given.
    OrderedMap<Ref<SceneObject>, Ref<Transform>> displayed3dSymbols;
    Shared<SlotGameData> gameData;
    bool areSymbolsLoaded = false;
    /// Where the template put the row of special entries and each card, which every layout starts from.
    struct AuthoredPlaces {
        Vec3 specials;
        List<Vec3> glyphs;
    };
    std::optional<AuthoredPlaces> authoredPlaces;
};

} // namespace casino
