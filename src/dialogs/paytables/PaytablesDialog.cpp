/*
 * Runs a swipeable dialog of pay-table pages for the current game. init picks a page index by the
 * game's key, builds the symbol pages ahead when there are at least two, then lets the page
 * scroller ask for and give up panels through callbacks. A pooled page moves between the dialog,
 * where it waits switched off, and a panel, borrowing models on the way in and returning them on
 * the way out if it uses the game's cache. Other pages are made afresh for each panel. Meanwhile
 * update keeps the pays in step with the bet and watches the back button.
 */
#include "dialogs/paytables/PaytablesDialog.h"

#include "app/GameState.h"
#include "app/native/AndroidUtil.h"
#include "core/collections/Dict.h"
#include "dialogs/Dialog.h"
#include "dialogs/ToDoList.h"
#include "dialogs/paytables/PaytableBonusIndex.h"
#include "dialogs/paytables/PaytableDialogIndex.h"
#include "dialogs/paytables/PaytableGlyph.h"
#include "dialogs/paytables/PaytableGlyphIndex.h"
#include "dialogs/paytables/PaytablePaylinePanel.h"
#include "dialogs/scrollers/PageScroller.h"
#include "media/art/SymbolArt.h"
#include "media/assets/DisplayAsset.h"
#include "media/edition/SkuResources.h"
#include "media/text/Localize.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/render/Texture.h"
#include "platform/templates/Description.h"
#include "platform/text/InlinePictures.h"
#include "platform/text/RichText.h"
#include "platform/widgets/TextureWidget.h"
#include "platform/widgets/Widgets.h"
#include "sdk/analytics/StatsManager.h"
#include "slots/games/SlotBaseGame.h"
#include "store/CreditsEconomy.h"
#include "ui/WidgetExt.h"
#include "ui/layout/small/SmallDeviceSceneObject.h"

namespace casino {

REGISTER_COMPONENT(PaytablesDialog, DialogBase);

namespace {

// Set by init and not by showDialog, which only queues the dialog, so until init runs this is null
// or still the dialog opened before.
Ref<PaytablesDialog> lastOpened;

// Gives null both for a page without a symbol index and for one that borrows no models, so callers
// need a single test. Inactive children are searched too, so a switched-off part of the page does
// not hide its index.
Ref<PaytableGlyphIndex> cachingSymbolsOf(const Ref<SceneObject>& page)
{
    const Ref<PaytableGlyphIndex> symbols = page->componentInChildren<PaytableGlyphIndex>(Include::Inactive);
    return symbols && symbols->isUsingSymbolCaching ? symbols : nullptr;
}

} // namespace

void PaytablesDialog::describe(Description<PaytablesDialog>& type)
{
    type.method("closeClicked", &PaytablesDialog::closeClicked)
        .field("pageScroller", &PaytablesDialog::pageScroller)
        .field("subheadLabel", &PaytablesDialog::subheadLabel)
        .field("betLabel", &PaytablesDialog::betLabel);
}

Ref<PaytablesDialog> PaytablesDialog::instance()
{
    return lastOpened;
}

void PaytablesDialog::showDialog(bool shouldShowImmediately)
{
    ToDoList::addDialog("paytables", nullptr, shouldShowImmediately);
}

void PaytablesDialog::init()
{
    lastOpened = this;
    pageScroller->dialog = this;
    gameKey = GameState::game() ? GameState::gameKey() : "oz00";
    // The order matters from here: createPage puts these pictures into each page's words, pooling
    // reads the page list of the loaded index, and the scroller's callbacks look in the pool.
    symbolPictures = SymbolArt::inlinePicturesOfMachine(gameKey);
    loadIndex();
    poolSymbolPages();

    pageScroller->init(dialogIndex->pages.count(), {this, &PaytablesDialog::onCreatePanel}, {}, {},
        {this, &PaytablesDialog::onDestroyPanel});
    pageScroller->onAfterScroll = {this, &PaytablesDialog::onAfterScroll};
    // The hook is attached only after the scroller's init, so this direct call sets the first
    // page's subhead and counts its view.
    onAfterScroll();
}

void PaytablesDialog::closeClicked()
{
    count("close");
    if (const Held<SlotBaseGame> game = SlotBaseGame::instance())
        game->resetSymbolsOnPaytableClose();
    Dialog::close(this);
}

void PaytablesDialog::update()
{
    showPaysAtTheBet();
    AndroidUtil::checkBackButton(GenericDelegate{this, &PaytablesDialog::closeClicked}, "dialog", "pay_table",
        StatsManager::getGameTheme(), StatsManager::getGameName(), "back_to_game", "back");
}

void PaytablesDialog::showPaysAtTheBet()
{
    const Held<SlotBaseGame> game = SlotBaseGame::instance();
    const int64_t bet = game ? game->betAmount() : 0;
    // No game counts as a bet of 0, and shownBet starts at -1, so the first pass gets through even
    // then and blanks the label. Later frames with an unchanged bet stop here, before the search
    // through the children.
    if (bet == shownBet)
        return;
    shownBet = bet;
    if (betLabel)
        betLabel->setText(
            bet > 0 ? Localize::text("paytable_pays_at_bet_{0}", CreditsEconomy::convertCredits(bet)) : "");
    // Pooled pages on the shelf are filled again as they come back into view.
    for (const Ref<PaytableGlyph>& glyph : sceneObject()->componentsInChildren<PaytableGlyph>())
        glyph->showPaysAtTheBet();
}

void PaytablesDialog::loadIndex()
{
    const std::string folder = INDEX_ROOT_PATH;
    if (const Ref<SceneObject> own = SkuResources::loadSkuSpecificResourceTemplate(folder + gameKey)) {
        dialogIndex = own->component<PaytableDialogIndex>();
        return;
    }
    dialogIndex =
        SkuResources::loadSkuSpecificResourceTemplate(folder + "paytable_dynamic")->component<PaytableDialogIndex>();
    // A game's own index is used just as it was loaded; the shared one must go through initInfo
    // before init reads its page count.
    dialogIndex->initInfo();
}

void PaytablesDialog::poolSymbolPages()
{
    List<int> symbolPages;
    for (int index = 0; index < dialogIndex->pages.count(); ++index) {
        const Ref<SceneObject> page = dialogIndex->pages[index];
        if (page && containsText(page->name(), "PageSymbols"))
            symbolPages.push_back(index);
    }

    // With symbol pages at 1 and 3 the count is 2, so both are built now and kept under those
    // indices. With only one, the pool stays empty, onCreatePanel finds nothing in it, and that
    // page is made afresh like the others.
    isPoolingSymbolPages = symbolPages.count() >= 2;
    if (!isPoolingSymbolPages)
        return;
    for (const int index : symbolPages) {
        const Ref<SceneObject> page = createPage(index, sceneObject());
        shelve(page);
        pooledSymbolPages.set(index, page);
    }
}

Ref<SceneObject> PaytablesDialog::createPage(int index, const Ref<SceneObject>& parent)
{
    const Ref<SceneObject> original = dialogIndex->pages[index];
    if (original) {
        const Ref<SceneObject> page = Widgets::addChild(parent, SmallDeviceSceneObject::getGo(original));
        // A page's words name the machine's symbols by their emoji, and show the pictures that its reels show.
        SymbolArt::showPicturesInTexts(page, symbolPictures);
        return page;
    }
    logError("Could not find Paytables dialog template for: " + gameKey);
    return nullptr;
}

// Moves the page under the dialog itself, so it no longer hangs from a scroller panel, and gives
// its models back so that another symbol page can borrow them.
void PaytablesDialog::shelve(const Ref<SceneObject>& page)
{
    page->transform()->setParent(transform(), Keep::Local);
    if (const Ref<PaytableGlyphIndex> symbols = cachingSymbolsOf(page))
        symbols->ReleaseSymbols();
    page->setActive(false);
}

void PaytablesDialog::onCreatePanel(Ref<SceneObject> panel, int index)
{
    if (index >= dialogIndex->pages.count()) {
        logError("Page index is higher than max index of defined pages on Paytables dialog!");
        return;
    }

    // A pooled page is moved in, not copied, and is switched on before it borrows its models
    // again. The lookup gives null for an index that was never pooled.
    if (const Ref<SceneObject> pooled = pooledSymbolPages.valueOr(index)) {
        pooled->transform()->setParent(panel->transform(), Keep::Local);
        pooled->setActive(true);
        if (const Ref<PaytableGlyphIndex> symbols = cachingSymbolsOf(pooled))
            symbols->ReloadSymbols();
        return;
    }

    const Ref<SceneObject> page = createPage(index, panel);
    if (!page)
        return;
    // typeOffset is read by page index, so it needs an entry for every page that holds a bonus
    // index.
    if (const Ref<PaytableBonusIndex> bonuses = page->componentInChildren<PaytableBonusIndex>())
        bonuses->init(dialogIndex->typeOffset[index]);
    // The load finishes later through a callback shared by all pages, so the widget's transform
    // travels with the request to tell it where the picture belongs.
    if (const Ref<PaytablePaylinePanel> lines = page->componentInChildren<PaytablePaylinePanel>())
        StartCoroutine(DisplayAsset::loadTextureFromBundle("paytables/" + lines->paylineImageName,
            {this, &PaytablesDialog::onPaylineImageLoadedCallback},
            Dict::create(D::IMAGE_TRANSFORM, lines->paylineUITexture->transform())));
}

void PaytablesDialog::onDestroyPanel(Ref<SceneObject> panel, int index)
{
    // Only pooled pages are rescued from the panel; any other page is left in it, and a new one is
    // made when its index is asked for again.
    if (const Ref<SceneObject> pooled = pooledSymbolPages.valueOr(index))
        shelve(pooled);
}

void PaytablesDialog::onAfterScroll()
{
    subheadLabel->setText(Localize::text(dialogIndex->titleKeys[pageScroller->scrollPos()]));
    count("view");
}

void PaytablesDialog::onPaylineImageLoadedCallback(Shared<Texture> tex, Shared<Dict> texData)
{
    // Without a texture the widget is left as it was. With one, it is switched on only now, when
    // there is something to draw.
    if (!tex)
        return;
    const Ref<Transform> place = texData->get<Ref<Transform>>(D::IMAGE_TRANSFORM);
    const Ref<TextureWidget> widget = place ? place->component<TextureWidget>() : nullptr;
    if (!widget) {
        logError("PaytablesDialog: there is no texture widget for the pay-line picture.");
        return;
    }
    widget->sceneObject()->setActive(true);
    WidgetExt::applyUITexture(widget, tex);
}

void PaytablesDialog::count(const std::string& genus)
{
    countDialog("pay_table", StatsManager::getGameTheme(), StatsManager::getGameName(), "", genus);
}

} // namespace casino
