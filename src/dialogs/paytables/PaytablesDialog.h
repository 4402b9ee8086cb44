#pragma once

#include "dialogs/DialogBase.h"
#include "platform/base/OrderedMap.h"

namespace platform {
class InlinePictures;
class RichText;
class Texture;
} // namespace platform

namespace casino {

class Dict;
class PageScroller;
class PaytableDialogIndex;

/// Shows what the current machine pays and how its bonuses work, as pages to swipe through.
class PaytablesDialog : public DialogBase {
public:
    static void describe(Description<PaytablesDialog>& type);

    /// A game with a page list of its own has a template of its key's name here.
    static constexpr const char* INDEX_ROOT_PATH = "Templates/Dialogs/Paytables/Games/";

    /// The one that was last opened, through which the pages find the game.
    static Ref<PaytablesDialog> instance();
    static void showDialog(bool shouldShowImmediately = false);
    void init() override;
    void closeClicked();

    std::string gameKey;
    Ref<PaytableDialogIndex> dialogIndex;
    Ref<PageScroller> pageScroller;

protected:
    void update() override;

private:
    void loadIndex();

    /// Several symbol pages share the game's cached models, so each is made once and kept.
    void poolSymbolPages();
    Ref<SceneObject> createPage(int index, const Ref<SceneObject>& parent);
    void shelve(const Ref<SceneObject>& page);
    void onCreatePanel(Ref<SceneObject> panel, int index);
    void onDestroyPanel(Ref<SceneObject> panel, int index);
    void onAfterScroll();
    /// The pays follow the player's bet, which the developer's keys and a bonus's end can change under the dialog.
    void showPaysAtTheBet();
    void onPaylineImageLoadedCallback(Shared<Texture> tex, Shared<Dict> texData);
    static void count(const std::string& genus);

    Ref<RichText> subheadLabel;
    /// Tells which bet the pays are shown for, which is the player's; may be absent.
    Ref<RichText> betLabel;
    int64_t shownBet = -1;
    /// The machine's own drawings of the symbols that its pages' words name by their emoji.
    Shared<const InlinePictures> symbolPictures;
    bool isPoolingSymbolPages = false;
    OrderedMap<int, Ref<SceneObject>> pooledSymbolPages;
};

} // namespace casino
