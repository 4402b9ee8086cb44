/*
 * Fills the symbols page of a pay table: it deals the game's symbols out to the special entries
 * and the cards, puts a picture or a model in each slot, and lays the page out for the number
 * shown. `onCreate` finds the game data, and `onStart` calls `ReloadSymbols` unless the symbols
 * are loaded already. From there `fillEntries` leads to `SetSymbol` for each symbol and then to
 * `layOutEntries`. With symbol caching on, models are borrowed from the running game and noted in
 * `displayed3dSymbols`, so that `ReleaseSymbols` can give them back.
 */
#include "dialogs/paytables/PaytableGlyphIndex.h"

#include "core/scene/CommonSceneObject.h"
#include "core/scene/Layers.h"
#include "core/scene/SafeSet.h"
#include "dialogs/paytables/PaytableGlyph.h"
#include "dialogs/paytables/PaytableSpecial.h"
#include "dialogs/paytables/PaytablesDialog.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/engine/Time.h"
#include "platform/input/TouchArea.h"
#include "platform/math/Bounds.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/templates/Description.h"
#include "platform/widgets/TextureWidget.h"
#include "platform/widgets/layout/Grid.h"
#include "platform/widgets/tweens/AlphaTween.h"
#include "slots/data/PayTable.h"
#include "slots/data/SlotGameData.h"
#include "slots/data/SymbolDisplayInfo.h"
#include "slots/engine/symbols/SymbolAnimator.h"
#include "slots/engine/symbols/SymbolAnimator3d.h"
#include "slots/engine/symbols/SymbolInfo.h"
#include "slots/engine/symbols/SymbolLayerReorganizer.h"
#include "slots/games/ReelGame.h"
#include "slots/games/SlotBaseGame.h"
#include "ui/WidgetExt.h"
#include "ui/effects/CommonEffects.h"

#include <algorithm>

namespace casino {

REGISTER_COMPONENT(PaytableGlyphIndex, RuxoCoroutineBehaviour);

namespace {

constexpr float fadeSeconds = 0.5f;
constexpr int uiLayer = 8;
constexpr Vec3 modelOffset{0, 10, -10};

// The size by which a model is fitted to its slot, and whether the model is also to be placed by
// the centre of those bounds.
struct ModelExtent {
    Bounds bounds;
    bool shouldRecenter = false;
};

/// The area is left switched off, so that it takes no touches from the dialog.
Bounds boundsOf(const Ref<TouchArea>& area)
{
    // The area is switched on for the reading, whatever its state was before.
    area->setEnabled(true);
    const Bounds bounds = area->bounds();
    area->setEnabled(false);
    return bounds;
}

ModelExtent measure(const Ref<SceneObject>& model)
{
    // The sources are tried in order: a sizer named by the 3D animator, then a touch area found in
    // the model, then what the model draws. The touch area alone asks for recentring.
    const Ref<SymbolAnimator3d> animator = model->component<SymbolAnimator3d>();
    if (animator && animator->paytableSizer)
        return {boundsOf(animator->paytableSizer)};
    if (const Ref<TouchArea> area = model->componentInChildren<TouchArea>())
        return {boundsOf(area), true};
    // A symbol whose picture a template draws keeps the square that every symbol is made from, bare, and that square is
    // a world unit wide whatever the reels' cells measure: on a machine of small cells it would count for more than the
    // picture and shrink it on the page. Only what draws is measured.
    List<std::pair<Ref<SceneObject>, int>> bare;
    for (const Ref<MeshRenderer>& renderer : model->componentsInChildren<MeshRenderer>()) {
        const Shared<Material> material = renderer->sharedMaterial();
        if (material && material->mainTexture())
            continue;
        // The layer is noted before it is changed, since the next lines put the object on the
        // layer left out of the bounds. It has to come back after measuring, or the object would
        // stay on that layer.
        bare.push_back({renderer->sceneObject(), renderer->sceneObject()->layer()});
        renderer->sceneObject()->setLayer(Layers::ID_WIDGET_IGNORE_BOUNDS);
    }
    const Bounds drawn = CommonSceneObject::getObjectBounds(model);
    for (const auto& [object, layer] : bare)
        object->setLayer(layer);
    return {drawn};
}

// Gives a motionless object for a symbol drawn by a template. For a symbol "M1" it first looks for
// "M1_NoAnimator" and makes a copy with its effects stopped. Without one it takes an instance from
// the active reel game and stops its animation. `SetSymbol` has checked that the game exists
// before it comes here.
Ref<SceneObject> stillCopyOf(const std::string& symbol)
{
    Ref<SceneObject> copy;
    const Shared<SymbolInfo> still = SlotBaseGame::instance()->findSymbolInfo(symbol + "_NoAnimator");
    if (still && still->symbolTemplate) {
        copy = instantiate(still->symbolTemplate);
        CommonEffects::stopAllVisualEffectsOnObject(copy);
    } else {
        const Ref<SymbolAnimator> animator = ReelGame::activeGame()->getSymbolInstance(symbol, -1, true);
        animator->stopAnimation(true);
        copy = animator->sceneObject();
    }
    copy->setActive(true);
    return copy;
}

} // namespace

void PaytableGlyphIndex::describe(Description<PaytableGlyphIndex>& type)
{
    type.field("isUsingSymbolCaching", &PaytableGlyphIndex::isUsingSymbolCaching)
        .field("specials", &PaytableGlyphIndex::specials)
        .field("glyphs", &PaytableGlyphIndex::glyphs)
        .field("symbolLevel", &PaytableGlyphIndex::symbolLevel);
}

void PaytableGlyphIndex::ReloadSymbols()
{
    if (const Shared<PayTable> table = GetPayTable())
        fillEntries(table);
    // The flag is set even when no pay table was found. A call made before `onStart` therefore
    // keeps `onStart` from filling the page a second time.
    areSymbolsLoaded = true;
}

// Hands the borrowed models back to the game, hidden, so that they outlive the page. A model is
// left alone if the game is gone, if it no longer exists, or if its parent is not the one noted in
// `placeModel`.
void PaytableGlyphIndex::ReleaseSymbols()
{
    const Held<SlotBaseGame> game = SlotBaseGame::instance();
    for (const auto& [symbol, parent] : displayed3dSymbols) {
        // Another page may have borrowed it since.
        if (!game || !symbol || symbol->transform()->parent() != parent)
            continue;
        symbol->setActive(false);
        symbol->transform()->setParent(game->transform());
    }
    displayed3dSymbols.clear();
    areSymbolsLoaded = false;
}

Shared<PayTable> PaytableGlyphIndex::GetPayTable() const
{
    if (!gameData) {
        logError("gameData is null!");
        return nullptr;
    }

    std::string key = gameData->basePayTable;
    // From level 2 on, the part after the last underscore is replaced by the level: "abc_reels_1"
    // at level 3 becomes "abc_reels_3". A key without an underscore is logged and used as it is.
    if (symbolLevel > 1) {
        const int underscore = lastIndexOfText(key, "_");
        if (underscore >= 0)
            key = substring(key, 0, underscore + 1) + std::to_string(symbolLevel);
        else
            logError("Unexpected name format for symbolLevel = " + std::to_string(symbolLevel));
    }

    const Shared<PayTable> table = PayTable::find(key);
    if (!table)
        logError("Can't find PayTable for game: " + key + " in PaytableGlyphIndex.");
    return table;
}

void PaytableGlyphIndex::SetSymbol(const std::string& symbol, const Ref<TextureWidget>& symbolSlot)
{
    const Held<SlotBaseGame> game = SlotBaseGame::instance();
    if (!symbolSlot || !game)
        return;

    // A flat texture is preferred, then a 3D symbol, then a still copy of the template. A symbol
    // with none of the three is logged, and its slot is left as it was.
    const Shared<SymbolInfo> info = game->findSymbolInfo(symbol, true);
    if (!info || (!info->getTexture() && !info->symbol3d && !info->symbolTemplate)) {
        logError("SymbolInfo was null for PayTable symbol: " + symbol);
        return;
    }
    if (info->getTexture()) {
        WidgetExt::applyUITextureFromSymbol(symbolSlot, info);
        fadeIn(symbolSlot);
        return;
    }

    // The slot's own picture is hidden because the model stands in for it. The slot still tells
    // `placeModel` the parent and the room.
    symbolSlot->sceneObject()->setActive(false);
    const Ref<SceneObject> model = info->symbol3d
        ? game->get3dSymbolInstanceForPaytableAtLevel(symbol, symbolLevel, isUsingSymbolCaching)
        : stillCopyOf(symbol);
    placeModel(model, symbolSlot, info->name);
}

void PaytableGlyphIndex::fadeIn(const Ref<TextureWidget>& picture)
{
    // The picture is made transparent before it is switched on, so that it does not flash at full
    // strength ahead of the tween.
    picture->setAlpha(0);
    picture->sceneObject()->setActive(true);
    AlphaTween::begin(picture->sceneObject(), fadeSeconds, 1);
}

Routine PaytableGlyphIndex::fade3dSymbolInOverTime(Ref<SceneObject> symbol, float duration)
{
    for (float elapsed = 0; elapsed < duration; elapsed += Time::delta()) {
        CommonSceneObject::alphaSceneObject(symbol, elapsed / duration);
        co_yield nullptr;
    }
    // The loop ends without having drawn full strength, so this sets it exactly. With a duration
    // of 0 the loop is skipped and the symbol appears at once.
    CommonSceneObject::alphaSceneObject(symbol, 1);
}

void PaytableGlyphIndex::onCreate()
{
    const std::string gameKey = PaytablesDialog::instance()->gameKey;
    // `GetPayTable` and `fillEntries` read this, so it has to be set before the symbols are
    // loaded. Without it `GetPayTable` returns null and `ReloadSymbols` fills nothing.
    gameData = SlotGameData::find(gameKey);
    if (!gameData)
        logError("Can't find game: " + gameKey + " in PaytableGlyphIndex.");
}

void PaytableGlyphIndex::onStart()
{
    if (!areSymbolsLoaded)
        ReloadSymbols();
}

void PaytableGlyphIndex::onDestroy()
{
    // Without caching `placeModel` notes no models, so there is nothing to give back.
    if (isUsingSymbolCaching)
        ReleaseSymbols();
}

void PaytableGlyphIndex::fillEntries(const Shared<PayTable>& table)
{
    int specialsUsed = 0;
    int glyphsUsed = 0;
    // Entries are taken in the order of the data. A symbol marked both special and ordinary goes
    // to a card once the special entries are used up. Symbols beyond the room of the template are
    // left out.
    for (const SymbolDisplayInfo& info : gameData->symbolDisplayInfoList) {
        if (info.isPaytableSpecial && specialsUsed < specials.count()) {
            const Ref<PaytableSpecial> special = specials[specialsUsed++];
            special->init(info);
            SetSymbol(info.keyName, special->symbolSlot);
        } else if (info.isPaytableSymbol && glyphsUsed < glyphs.count()) {
            const Ref<PaytableGlyph> glyph = glyphs[glyphsUsed++];
            glyph->init(table, info.keyName);
            SetSymbol(info.keyName, glyph->symbolSlot);
        }
    }

    for (int i = specialsUsed; i < specials.count(); ++i)
        specials[i]->hide();
    for (int i = glyphsUsed; i < glyphs.count(); ++i)
        glyphs[i]->hide();
    // The layout depends on how many entries are in use, so it comes after the dealing.
    layOutEntries(specialsUsed, glyphsUsed);
}

// The page as its template lays it out: a row of three special entries, each 250 high in a cell 605 wide, and below
// it the symbols' cards, 370 high, within the view's 1,040 about the page's middle.
void PaytableGlyphIndex::layOutEntries(int specialsShown, int glyphsShown)
{
    constexpr int specialsPerRow = 3;
    constexpr float specialHeight = 250;
    constexpr float specialRowStep = specialHeight + 15;
    constexpr float cardHalfHeight = 185;
    constexpr float pageBottom = -520;
    constexpr float gapAboveCards = 20;
    // Entries on two rows stay near full size, so that their words read on a small window; the cards below give up
    // what room that takes.
    constexpr float wrappedSpecialScale = 0.95f;
    if (specials.empty() || !specials[0])
        return;
    const Ref<SceneObject> row = specials[0]->sceneObject()->parent();
    if (!row)
        return;
    // The template's places are noted once, before anything moves. Later calls work from them, so
    // that filling the page again does not shrink or shift it further.
    if (!authoredPlaces) {
        authoredPlaces = AuthoredPlaces{row->transform()->localPosition(), {}};
        for (const Ref<PaytableGlyph>& glyph : glyphs)
            authoredPlaces->glyphs.push_back(glyph->transform()->localPosition());
    }

    // The division rounds up: three entries make one row, four make (4 + 2) / 3 = 2. With no
    // entries it still counts one row, which keeps the scale at 1.
    const int rows = std::max(1, (specialsShown + specialsPerRow - 1) / specialsPerRow);
    const float scale = rows > 1 ? wrappedSpecialScale : 1;
    const float top = authoredPlaces->specials.y + specialHeight / 2;
    row->transform()->setLocalScale(Vec3::one() * scale);
    // The block's top edge stays put and its middle moves down. With the row authored at y = 300
    // the top is 425. One row gives 425 - 125 = 300 again, and two give 425 - 0.95 * (125 +
    // 132.5), about 180.4.
    row->transform()->setLocalPosition(authoredPlaces->specials.withY(
        top - scale * (specialHeight / 2 + static_cast<float>(rows - 1) * specialRowStep / 2)));
    if (const Ref<Grid> grid = row->component<Grid>()) {
        grid->maxPerLine = specialsPerRow;
        grid->cellHeight = specialRowStep;
        grid->centersEachLine = true;
        grid->reposition();
    }

    // The cards keep their places under one row of entries, and shrink about the top of their block under two.
    const int shownCards = std::min<int>(glyphsShown, authoredPlaces->glyphs.count());
    // The two start at the opposite ends of the view, so that the first card replaces both. With
    // no cards shown they stay crossed, and the scale below is then simply 1.
    float cardsTop = pageBottom;
    float cardsBottom = -pageBottom;
    for (int i = 0; i < shownCards; ++i) {
        cardsTop = std::max(cardsTop, authoredPlaces->glyphs[i].y + cardHalfHeight);
        cardsBottom = std::min(cardsBottom, authoredPlaces->glyphs[i].y - cardHalfHeight);
    }
    const float specialsBottom = top - scale * (specialHeight + static_cast<float>(rows - 1) * specialRowStep);
    // The cards begin at their authored top or 20 below the special entries, whichever is lower.
    // In the example of two rows the entries end at 425 - 0.95 * 515 = -64.25, so the room starts
    // no higher than -84.25.
    const float roomTop = std::min(cardsTop, specialsBottom - gapAboveCards);
    // Cards authored from 40 down to -520 are 560 high. With the room starting at -84.25 they have
    // 435.75 left, a scale of about 0.78. The upper bound of 1 keeps cards with room to spare at
    // their own size.
    const float cardScale =
        shownCards > 0 ? std::clamp((roomTop - pageBottom) / std::max(cardsTop - cardsBottom, 1.0f), 0.0f, 1.0f) : 1;
    // Hidden cards are placed as well. A card's distance from the top of the block shrinks with
    // its size: one authored at -145 lies 185 below 40, and goes to -84.25 - 185 * 0.778, about
    // -228. Its x draws in towards the middle by the same factor.
    for (int i = 0; i < authoredPlaces->glyphs.count() && i < glyphs.count(); ++i) {
        const Vec3 authored = authoredPlaces->glyphs[i];
        const Ref<Transform> card = glyphs[i]->transform();
        card->setLocalScale(Vec3::one() * cardScale);
        card->setLocalPosition({authored.x * cardScale, roomTop - (cardsTop - authored.y) * cardScale, authored.z});
    }
}

void PaytableGlyphIndex::placeModel(
    const Ref<SceneObject>& model, const Ref<TextureWidget>& slot, const std::string& symbolName)
{
    const Ref<Transform> parent = slot->transform()->parent();
    // The parent noted here is the one that `ReleaseSymbols` compares, to tell whether the model
    // is still on this page.
    if (isUsingSymbolCaching)
        displayed3dSymbols.set(model, parent);

    const Ref<Transform> place = model->transform();
    place->setParent(parent);
    place->setLocalPosition(modelOffset);
    if (const Ref<SymbolLayerReorganizer> reorganizer = model->componentInChildren<SymbolLayerReorganizer>())
        reorganizer->setEnabled(false);
    CommonSceneObject::setLayerRecursively(model, uiLayer);

    const Bounds room = CommonSceneObject::getObjectBounds(slot->sceneObject(), true);
    // The model is measured after it has its parent, since the bounds depend on the scale it is
    // shown at. The frame glow is switched off afterwards, so the measuring still finds it in its
    // earlier state.
    const ModelExtent extent = measure(model);
    if (!symbolName.empty())
        SafeSet::sceneObjectActive(model->findDescendant(symbolName + "_frameGlow"), false);

    if (extent.shouldRecenter)
        place->setPosition(extent.bounds.center);
    const Vec3 size = extent.bounds.size;
    // The smaller ratio is used for both directions, which keeps the model's proportions and holds
    // it within the slot. In a slot of 200 by 150 a model of 100 by 100 grows by min(2, 1.5) =
    // 1.5. A model without width or height keeps its scale, as the ratio would divide by zero.
    if (size.x > 0 && size.y > 0)
        place->setLocalScale(place->localScale() * std::min(room.size.x / size.x, room.size.y / size.y));

    // The alphas are read before they are set to 0, so that parts meant to be translucent fade
    // back to their own values rather than to full strength.
    const auto alphas = CommonSceneObject::getAlphaValueMapForSceneObject(model);
    CommonSceneObject::alphaSceneObject(model, 0);
    StartCoroutine(CommonSceneObject::restoreAlphaValuesToSceneObjectFromMapOverTime(model, alphas, fadeSeconds));
}

} // namespace casino
