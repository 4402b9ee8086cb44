/*
 * Explains what the lobby adds to a machine, and makes the page list of machines that need more
 * than the usual pages. `pageListWithFeature` is registered as a resource provider: it reads the
 * game key from the requested path and answers with a `PaytableDialogIndex` in data form. When the
 * feature page itself starts, `onStart` finds the dialog's game again, and `show` fills in the
 * picture, title, description and jackpot rows. Both sides get the kind from `kindOf` and the
 * title from `titleKeyOf`, so the list and the page agree.
 */
#include "dialogs/paytables/PaytableFeature.h"

#include "dialogs/paytables/PaytableDialogIndex.h"
#include "dialogs/paytables/PaytableFeatureList.h"
#include "dialogs/paytables/PaytablesDialog.h"
#include "lobby/data/LobbyGame.h"
#include "media/text/Localize.h"
#include "platform/base/DataNode.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/storage/Resources.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "slots/data/SlotGameData.h"
#include "slots/data/SlotLicense.h"
#include "slots/display/ProgressiveJackpot.h"
#include "store/CreditsEconomy.h"

#include <algorithm>

namespace casino {

REGISTER_COMPONENT(PaytableFeature, RuxoCoroutineBehaviour);

namespace {

constexpr std::string_view pagesPath = "Templates/Dialogs/Paytables/Game Pages/common/";

/// The page list of a machine whose base game has features of its own, or whose lobby gives it one, to explain: the
/// pages that every machine's list has, with the base game's features after the symbols and the lobby's feature
/// before the legal page.
std::optional<DataNode> pageListWithFeature(const std::string& path)
{
    const std::string_view folder = PaytablesDialog::INDEX_ROOT_PATH;
    if (!path.starts_with(folder))
        return std::nullopt;
    // What follows the index folder in the path is taken as the game's key.
    const std::string key = path.substr(folder.size());
    const Shared<LobbyGame> game = LobbyGame::find(key);
    const Shared<SlotGameData> gameData = SlotGameData::find(key);
    // A game missing from the lobby counts as having no feature. A kind other than `NONE`
    // therefore proves that `game` is set, which the use of `*game` below relies on.
    const PaytableFeature::Kind kind = game ? PaytableFeature::kindOf(*game) : PaytableFeature::Kind::NONE;
    if (!gameData || (kind == PaytableFeature::Kind::NONE && gameData->paytableFeatures.empty()))
        return std::nullopt;

    // The entries are named as the fields in `PaytableDialogIndex::describe`, and a field renamed
    // there must be renamed here.
    DataNode index = DataNode::object();
    // Each call pushes to the three lists together, which keeps them parallel.
    const auto add = [&index](const std::string& page, const std::string& titleKey, int offset) {
        index["pages"].push(DataNode("@" + std::string(pagesPath) + page));
        index["titleKeys"].push(DataNode(titleKey));
        index["typeOffset"].push(DataNode(offset));
    };
    // A licensed machine with features of its own, two bonus games and jackpots gets six pages:
    // symbols, feature list, bonus 0, bonus 1, lobby feature and legal page. Their offsets are 0,
    // 0, 0, 1, 0, 0.
    add("PageSymbols", "game_symbols", 0);
    if (!gameData->paytableFeatures.empty())
        add("PageFeatureList", PaytableFeatureList::TITLE_KEY, 0);
    for (int i = 0; i < gameData->bonusGames.count(); ++i)
        add("PageBonusSingle", "bonus_game", i);
    if (kind != PaytableFeature::Kind::NONE)
        add("PageFeature", PaytableFeature::titleKeyOf(*game, kind), 0);
    if (const Shared<SlotLicense> license = PaytableDialogIndex::licenseOf(key)) {
        add("PageCopyright", "legal", 0);
        index["copyrightTitleLoc"] = license->legal_title;
        index["copyrightBodyLoc"] = license->legal_body;
    }
    return DataNode::object({{"components", DataNode::object({{"PaytableDialogIndex", index}})}});
}

} // namespace

REGISTER_RESOURCE_PROVIDER(pageListWithFeature);

void PaytableFeature::describe(Description<PaytableFeature>& type)
{
    type.field("title", &PaytableFeature::title)
        .field("description", &PaytableFeature::description)
        .field("rows", &PaytableFeature::rows)
        .field("pictures", &PaytableFeature::pictures);
}

PaytableFeature::Kind PaytableFeature::kindOf(const LobbyGame& game)
{
    // The jackpots are tested first. A machine marked progressive whose jackpot list is empty has
    // no feature page, even if it also has a gift type.
    if (game.isProgressive || game.isMultiProgressive || game.isGiantProgressive)
        return game.progressiveJackpots.empty() ? Kind::NONE : Kind::JACKPOTS;
    if (game.mysteryGiftType == LobbyGame::MysteryGiftType::MYSTERY_GIFT)
        return Kind::MYSTERY_GIFT;
    if (game.mysteryGiftType == LobbyGame::MysteryGiftType::BIG_SLICE)
        return Kind::BIG_SLICE;
    return Kind::NONE;
}

bool PaytableFeature::hasOneJackpot(const LobbyGame& game)
{
    // An empty list counts as not one and would get the plural wording, but `kindOf` does not give
    // `JACKPOTS` for it.
    return game.progressiveJackpots.count() == 1;
}

std::string PaytableFeature::titleKeyOf(const LobbyGame& game, Kind kind)
{
    switch (kind) {
    case Kind::JACKPOTS:
        return hasOneJackpot(game) ? "paytable_jackpot_title" : "paytable_jackpots_title";
    case Kind::MYSTERY_GIFT:
        return "sweet_surprize_title";
    case Kind::BIG_SLICE:
        return "secret_wheel_title";
    case Kind::NONE:
        break;
    }
    return "";
}

void PaytableFeature::onStart()
{
    const Ref<PaytablesDialog> dialog = PaytablesDialog::instance();
    const Shared<LobbyGame> game = dialog ? LobbyGame::find(dialog->gameKey) : nullptr;
    if (!game) {
        logError("PaytableFeature: there is no game whose feature to show.");
        return;
    }
    show(*game, kindOf(*game));
}

void PaytableFeature::show(const LobbyGame& game, Kind kind)
{
    // `Kind` starts with `NONE` at 0, so `JACKPOTS` (1) shows picture 0 and `BIG_SLICE` (3)
    // picture 2. For `NONE` the number is -1, and every picture is hidden. A kind put in the
    // middle of the enum shifts the pictures after it.
    for (int i = 0; i < pictures.count(); ++i)
        pictures[i]->setActive(i == static_cast<int>(kind) - 1);
    title->setText(Localize::text(titleKeyOf(game, kind)));
    // The three descriptions each take this amount as their {0}.
    const std::string minBet = CreditsEconomy::convertCredits(game.specialGameMinQualifyingAmount(), true);
    std::string lines;
    if (kind == Kind::JACKPOTS) {
        // A machine of one jackpot, such as a room's own, is told of that one alone.
        description->setText(Localize::text(
            hasOneJackpot(game) ? "paytable_jackpot_description_{0}" : "paytable_jackpots_description_{0}", minBet));
        // The smallest first, as the prizes climb.
        List<Shared<ProgressiveJackpot>> jackpots = game.progressiveJackpots;
        // Jackpots that reset to 5,000, 1,000 and 20,000 are listed as 1,000, 5,000 and 20,000.
        std::ranges::sort(jackpots, [](const auto& a, const auto& b) { return a->resetValue < b->resetValue; });
        for (const Shared<ProgressiveJackpot>& jackpot : jackpots) {
            // The line break goes before a row unless it is the first, so the text neither starts
            // nor ends with an empty line.
            lines += (lines.empty() ? "" : "\n")
                + Localize::text("paytable_jackpot_row_{0}_{1}", jackpot->name,
                    CreditsEconomy::convertCredits(jackpot->resetValue, true));
        }
    } else if (kind == Kind::MYSTERY_GIFT) {
        description->setText(Localize::text("paytable_sweet_surprize_description_{0}", minBet));
    } else if (kind == Kind::BIG_SLICE) {
        description->setText(Localize::text("paytable_secret_wheel_description_{0}", minBet));
    }
    // For a gift or a wheel no rows were gathered, and this clears whatever text the template had
    // there.
    rows->setText(lines);
}

} // namespace casino
