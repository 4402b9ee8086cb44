#pragma once

#include "app/player/SlotsPlayer.h"
#include "core/data/PlayerResource.h"
#include "dialogs/Dialog.h"
#include "platform/render/Screen.h"
#include "store/NewEconomyManager.h"
#include "tests/support/GameTest.h"
#include "tests/support/TextFitWatch.h"

namespace casino {

/// The steps of the tests that buy through the device's store sheet against the stand-in.
class StoreTest : public GameTest {
public:
    void serve(const std::string& tables) { server.overrideTables(DataNode::parse(tables)); }

    /// Taps what buys, pays on the store's sheet and takes the confirmation.
    void buyOnTheSheet(const std::string& path)
    {
        tap(path);
        waitFor("the store's sheet", [] { return showsText("No money is charged."); });
        tap("Sheet/Buy");
        waitForDialog("buy_credits_confirm");
        tap("Sizer/Ok");
        waitFor("the purchase to end", [] {
            return !NewEconomyManager::isPurchaseInProgress() && Dialog::currentTypeKey() != "buy_credits_confirm";
        });
        seconds(2);
    }

    /// Opens the buy page from the top bar and buys the page's offer of this number through the store's sheet.
    void buyFromTheBuyPage(int offer)
    {
        const std::string option = std::to_string(offer) + " Buy Option";
        tap("Middle/Buy");
        waitFor("the buy page",
            [&] { return Dialog::currentTypeKey() == "buy_credits" && !Dialog::isAnimating() && isShown(option); });
        buyOnTheSheet(option);
    }

    /// Pictures what is on screen at 16:9 and at 4:3, where the prizes of a wheel shown read at each.
    void screenshots(const std::string& name)
    {
        screenshot(name + "_16x9.png");
        EXPECT_EQ(TextFitWatch::wheelPrizeFaults(), "") << name << " at 16:9";
        Screen::setSize({1024, 768});
        seconds(1);
        screenshot(name + "_4x3.png");
        EXPECT_EQ(TextFitWatch::wheelPrizeFaults(), "") << name << " at 4:3";
        Screen::setSize({1280, 720});
        seconds(1);
    }

    /// For a waitFor: each purchase's VIP points may raise the player's level, which is announced over what follows.
    static bool skipsVipLevelUps()
    {
        if (Dialog::currentTypeKey() == "level_up_vip" && !Dialog::isAnimating())
            Dialog::close();
        return true;
    }

    static int64_t clientCredits() { return SlotsPlayer::instance()->credits->amount; }

    static void expectNoCorrection()
    {
        for (const auto& change : PlayerResource::changeLog)
            EXPECT_NE(change.color, Color::red()) << "The client had to correct its balance: " << change.reason;
    }
};

} // namespace casino
