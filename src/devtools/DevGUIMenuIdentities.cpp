/*
 * Draws four small pages that read their values afresh in every pass. The gift form keeps its
 * texts in static fields, which the helper useCurrentGame() fills from the machine being played,
 * and offers to send only once all three are usable. The identity page puts the ids held by the
 * player, the session, the anonymous package and the economy under one another, so that a tester
 * can compare them. The other two list installed apps and show the data version.
 */
#include "devtools/DevGUIMenuIdentities.h"

#include "app/GameState.h"
#include "app/player/SlotsPlayer.h"
#include "bonus/BonusGame.h"
#include "core/collections/Dict.h"
#include "devtools/DevGUI.h"
#include "dialogs/GenericDialog.h"
#include "dialogs/prompts/MobileXPromoDialog.h"
#include "economy/core/EconomyManager.h"
#include "lobby/data/LobbyGame.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/gui/Gui.h"
#include "sdk/identity/UlvassoAnonymousPackage.h"
#include "sdk/services/Packages.h"
#include "sdk/services/ServiceSession.h"
#include "services/AppsManager.h"
#include "services/identity/QdkManager.h"
#include "services/identity/SocialManager.h"
#include "services/identity/SocialMember.h"
#include "slots/data/SlotGameData.h"
#include "store/rewards/SendFakeGiftAction.h"

namespace casino {

namespace {

constexpr float networkKeyWidth = 150;

std::string trueFalse(bool value)
{
    return value ? "True" : "False";
}

// Edits `text` in place. The trimmed result is stored in every pass, so blanks pasted around an id
// or a key never reach the gift.
void fieldRow(const std::string& label, std::string& text)
{
    Gui::label(label);
    text = trim(Gui::textField(text));
}

/// The last of the current game's bonus games that may be gifted, if any.
void useCurrentGame()
{
    // The designator is filled in first, so it changes even when the game has no data; the bonus
    // game name is then left as it was.
    const std::string key = GameState::gameKey();
    DevGUIMenuFakeGifts::fakeGiftDesignator = key;
    const Shared<SlotGameData> data = SlotGameData::find(key);
    if (!data)
        return;
    // The loop runs to the end and each giftable bonus replaces the one before: of three keys
    // where only the first two may be gifted, the second stays.
    for (const std::string& bonusKey : data->bonusGames) {
        // A key without a bonus game of that name cannot be gifted.
        if (const Shared<BonusGame> bonus = BonusGame::find(bonusKey); bonus && bonus->gift)
            DevGUIMenuFakeGifts::fakeGiftBonusGame = bonusKey;
    }
}

} // namespace

REGISTER_DEVGUI_MENU(DevGUIMenuFakeGifts);
REGISTER_DEVGUI_MENU(DevGUIMenuIdentities);
REGISTER_DEVGUI_MENU(DevGUIMenuGameNetwork);
REGISTER_DEVGUI_MENU(DevGUIMenuInformation);

void DevGUIMenuFakeGifts::drawGuts()
{
    {
        const Gui::Row row;
        fieldRow("qid", fakeGiftQid);
        const Held<SlotsPlayer> player = SlotsPlayer::instance();
        // The button is the first operand, so it is drawn whether or not there is a player;
        // without one a press does nothing.
        if (Gui::button("Use My Qid") && player && player->socialMember)
            fakeGiftQid = player->socialMember->qId;
    }
    {
        const Gui::Row row;
        fieldRow("game designator", fakeGiftDesignator);
        // The key is tested before the button, so the button is drawn only while there is a
        // current game to copy from.
        if (!GameState::gameKey().empty() && Gui::button("Use CurrentGame"))
            useCurrentGame();
    }
    {
        const Gui::Row row;
        fieldRow("bonus game name", fakeGiftBonusGame);
    }
    // Text that does not parse, such as "abc" or an empty field, becomes 0. The test below then
    // fails before it reaches Gui::button(), so the send button is not drawn at all until the qid
    // is positive and both names are filled in.
    const int64_t qid = tryParseLong(fakeGiftQid).value_or(0);
    if (qid > 0 && !fakeGiftDesignator.empty() && !fakeGiftBonusGame.empty() && Gui::button("Send Gift")) {
        SendFakeGiftAction::sendGift(qid, fakeGiftDesignator, fakeGiftBonusGame);
        GenericDialog::showDialog(Dict::create(D::TITLE, "SENT", D::MESSAGE,
                                      "The Fake Free Spin has been sent, unless you screwed up the parameters."),
            true);
        DevGUI::setIsActive(false);
    }
    subtractAllCoinGiftsOnAccept = Gui::toggle(subtractAllCoinGiftsOnAccept, "Subtract All Coin Gifts On Accept");
}

void DevGUIMenuIdentities::drawGuts()
{
    if (Gui::button("Scramble FB Token"))
        SocialManager::Instance()->Logout(false);

    // Before login there is no session yet, and its values show empty.
    const sdk::SessionPtr session = QdkManager::Instance() ? QdkManager::Instance()->Qsession() : nullptr;
    Gui::textArea("Session Token: " + (session ? session->Token : std::string()), {.height = scaled(40)});

    const Held<SlotsPlayer> player = SlotsPlayer::instance();
    {
        const Gui::Row row;
        // Without a player both flags read False, so False can also mean that no player exists
        // yet.
        Gui::label("Access Enabled: " + trueFalse(player && player->allowedAccess));
        Gui::label("Payments Enabled: " + trueFalse(player && player->allowedPayments));
    }
    Gui::label("Player Identity");
    {
        const Gui::Row row;
        const Shared<SocialMember> member = player ? player->socialMember : nullptr;
        Gui::label("SNID: " + (member ? member->id : std::string()));
        Gui::label("QID: " + (member ? member->qId : std::string()));
    }
    Gui::label("QdkManager Identity");
    {
        // These ids come from the session and not from the social member above. When the two pairs
        // differ, the game and the session disagree on who is playing.
        const Gui::Row row;
        Gui::label("SNID: " + (session ? formatText("{0}", session->Snid) : std::string()));
        Gui::label("QID: " + (session ? formatText("{0}", session->Qid) : std::string()));
    }
    Gui::label("Anonymous QDK Identity");
    {
        const Gui::Row row;
        const auto package = sdk::Packages::UlvassoAnonymous.get();
        // The package, its channel and the session can each be absent. The first two are tested
        // before they are used, and a null session leaves the QID empty.
        const sdk::SessionPtr anonymous = package && package->Channel() ? package->Channel()->Session() : nullptr;
        Gui::label("SNID: Anonymous");
        Gui::label("QID: " + (anonymous ? formatText("{0}", anonymous->Qid) : std::string()));
    }
    // The ids are asked for only once the manager has initialized; until then the whole block,
    // heading included, is left out.
    if (auto& manager = economy::EconomyManager::GetInstance(); manager.HasInitialized()) {
        Gui::label("TRUVO Identity");
        const Gui::Row row;
        Gui::label("QID: " + manager.GetQid().value_or(""));
        Gui::label(formatText("SNID: {0}", manager.GetSnid()));
    }
}

void DevGUIMenuGameNetwork::drawGuts()
{
    Gui::label("Network Games Detected as Installed:");
    // One row for each app of the cross-promotion map. The fixed width of the key makes the
    // answers line up in a column.
    for (const auto& [key, bundleId] : MobileXPromoDialog::xpromoAppIdMap()) {
        const Gui::Row row;
        Gui::label(key, {.width = networkKeyWidth});
        Gui::label(trueFalse(AppsManager::isBundleIdInstalled(bundleId)));
    }
}

void DevGUIMenuInformation::drawGuts()
{
    // The version is a static of SlotGameData, so the page needs no machine to be open.
    Gui::label("Data version : " + SlotGameData::dataVersion);
}

} // namespace casino
