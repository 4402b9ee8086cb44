#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/BonusSpinPanel.h"
#include "bonus/ChallengeGame.h"
#include "bonus/summary/BonusSummary.h"
#include "core/text/CommonText.h"
#include "dialogs/Dialog.h"
#include "games/com01/RaiseWheel.h"
#include "games/wow01/EarthBonus.h"
#include "platform/base/Strings.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"
#include "platform/text/RichText.h"
#include "platform/widgets/Label.h"
#include "slots/data/PayTable.h"
#include "slots/display/SpinPanel.h"
#include "slots/games/FreeSpinGame.h"
#include "slots/games/SlotBaseGame.h"
#include "store/CreditsEconomy.h"
#include "tests/support/MachinePlayTest.h"
#include "tests/support/RevealWatch.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <memory>
#include <regex>
#include <set>

namespace casino {

namespace {

using testing::HasSubstr;
using testing::Not;

/// The bonus walk's watch of what a bonus pays, on bonuses played whole, with a fault put in by hand and without.
class RevealWatchPlayTest : public MachinePlayTest {
public:
    /// Opens the machine, unless one is open, and raises the bet to the highest that the player's level offers.
    void enterAtTheTopBet(const std::string& key)
    {
        if (!SlotBaseGame::instance())
            enter(key);
        while (SpinPanel::instance()->currentWagerIndex < SpinPanel::instance()->wagerList.count() - 1)
            tap("Bet Up");
    }

    /// Taps the bonus's first pick, where it has one to tap, until the payout first rises, and waits past the few
    /// seconds in which the pick's own figure, fresh on the screen, could stand for a rise as large.
    void waitForTheFirstPay()
    {
        waitFor("the first pick's pay", [this] {
            if (const Ref<SceneObject> button = bonusButton(); button && payout() == 0)
                tap(button);
            return payout() > 0;
        });
        seconds(4);
    }

    /// Lets the bonus end under the watch, and tells what the watch found there, the balances agreeing.
    std::string whatTheWatchFound(RevealWatch& reveals)
    {
        waitUntilIdle();
        afterEachFrame = {};
        expectCreditsAgree();
        return reveals.take();
    }

    /// Plays the machine's bonus to its end at the highest bet, with `meddle` after each frame, and tells what the
    /// watch found.
    std::string playWatched(const std::string& key, const std::string& bonus, const Delegate<void()>& meddle)
    {
        enterAtTheTopBet(key);
        readsSummaries = true;
        // Tycoon's Wheel shows its slices before the bet, whose multiplier flies in and multiplies the win on screen.
        RevealWatch reveals(RevealWatch::Payout::AsPaid, key == "million01");
        afterEachFrame = [&] {
            if (meddle)
                meddle();
            reveals.frame();
        };
        server.force(key, bonus);
        tap("Go/Spin");
        return whatTheWatchFound(reveals);
    }

    /// A fault put back by hand: every label under `root` that holds a figure, and that `isAFigure` takes by its place
    /// and its text where it is given, reads it over the bet's multiplier, as `written` writes it. A label is written
    /// again only once the game has written it anew.
    static void showFiguresOverTheBet(const Ref<SceneObject>& root, std::map<std::string, std::string>& rewritten,
        const std::function<bool(const std::string& place, const std::string& text)>& isAFigure,
        const std::function<std::string(int64_t)>& written)
    {
        const int64_t multiplier = BonusGameManager::instance()->currentMultiplier;
        for (const Ref<Label>& label : root->componentsInChildren<Label>()) {
            const std::string place = label->sceneObject()->path();
            std::string digits = label->text();
            std::erase_if(digits, [](char c) { return !std::isdigit(static_cast<unsigned char>(c)); });
            if (digits.empty() || (isAFigure && !isAFigure(place, label->text())) || rewritten[place] == label->text())
                continue;
            label->setText(written(parseLong(digits) / multiplier));
            rewritten[place] = label->text();
        }
    }

    static int64_t payout()
    {
        return BonusGamePresenter::instance() ? BonusGamePresenter::instance()->currentPayout : 0;
    }

    /// A fault put back by hand: every slice's prize, written a character a line, reads what it pays at the smallest
    /// bet, and is written so again whenever the wheel writes it anew.
    static Delegate<void()> slicesShownAtTheSmallestBet()
    {
        auto rewritten = std::make_shared<std::map<std::string, std::string>>();
        return [rewritten] {
            const Held<BonusGameManager> manager = BonusGameManager::instance();
            if (!manager || !manager->sceneObject() || manager->currentMultiplier < 2)
                return;
            for (const Ref<Label>& label : manager->sceneObject()->componentsInChildren<Label>()) {
                std::string digits = label->text();
                std::erase(digits, '\n');
                const std::string place = label->sceneObject()->path();
                if (!place.ends_with("/Prize") || digits.empty() || (*rewritten)[place] == label->text())
                    continue;
                label->setText(
                    CommonText::makeVertical(std::to_string(parseLong(digits) / manager->currentMultiplier)));
                (*rewritten)[place] = label->text();
            }
        };
    }

    /// A fault put back by hand: once the bonus has paid, every label of it whose path ends so reads the payout in
    /// credits of the smallest bet, for as many rises of the payout as `rises` allows; after them it is left as it
    /// stands.
    static Delegate<void()> showingThePayoutAtTheSmallestBet(std::string labelPath, int rises = 1'000)
    {
        auto risen = std::make_shared<std::pair<int64_t, int>>(0, 0);
        return [labelPath = std::move(labelPath), rises, risen] {
            const Held<BonusGameManager> manager = BonusGameManager::instance();
            if (!manager || !manager->sceneObject())
                return;
            if (payout() > risen->first)
                ++risen->second;
            risen->first = payout();
            if (payout() <= 0 || risen->second > rises)
                return;
            for (const Ref<Label>& label : manager->sceneObject()->componentsInChildren<Label>()) {
                if (label->sceneObject()->path().ends_with(labelPath))
                    label->setText(CreditsEconomy::convertCredits(payout()));
            }
        };
    }

    /// How a summary put back by hand reveals its base win and the bet's multiplier beside its total.
    enum class Base {
        /// The win as the board counted it, as every summary did.
        AsCounted,
        /// As counted, under a multiplier one more than the bet's.
        UnderAnotherMultiplier,
        /// The win that the board showed paid, as though the bet were still to come.
        AsPaid
    };

    /// A fault put back by hand: a summary whose figures are in shows a base win and the bet's multiplier beside its
    /// total again.
    static Delegate<void()> summaryRevealingTheBet(Base base)
    {
        return [base] {
            const Ref<BonusSummary> summary =
                Dialog::findOpenDialogOfType(BonusSummary::DIALOG_TYPE).as<BonusSummary>();
            if (!summary || !summary->collectButton->isActive())
                return;
            for (const Ref<SceneObject>& shown : {summary->baseWinLabel, summary->multiplierLabel,
                     summary->baseWinAmount->sceneObject(), summary->multiplierAmount->sceneObject()})
                shown->setActive(true);
            const Held<BonusGameManager> manager = BonusGameManager::instance();
            if (base == Base::UnderAnotherMultiplier)
                summary->multiplierAmount->setText(CommonText::formatNumber(manager->currentMultiplier + 1) + "X");
            if (base == Base::AsPaid)
                summary->baseWinAmount->setText(CreditsEconomy::convertCredits(manager->finalPayout));
        };
    }

    /// Plays the machine's pick board, and a few seconds after its first pick is paid, raises the payout by what
    /// `added` makes of what it holds then, with nothing on the screen to show it. The board is left untapped while the
    /// rise stands, and it is taken back before the next pick, so that the server's balance and the client's agree.
    std::string riseAfterTheFirstPick(
        const std::string& key, const std::string& bonus, const std::function<int64_t(int64_t held)>& added)
    {
        EXPECT_EQ(playWatched(key, bonus, nullptr), "");

        RevealWatch reveals;
        afterEachFrame = [&] { reveals.frame(); };
        server.force(key, bonus);
        tap("Go/Spin");
        waitFor("the board", [] { return isBoardShown(); });
        waitForTheFirstPay();
        const int64_t rise = added(payout());
        BonusGamePresenter::instance()->currentPayout += rise;
        seconds(4);
        BonusGamePresenter::instance()->currentPayout -= rise;
        return whatTheWatchFound(reveals);
    }
    /// What becomes of the value that `riseByTheBetOverAValue` shows: cleared away a second before the rise, left as it
    /// is, or raised to what was paid a second after it, beside a multiplier of the bonus's own.
    enum class Value { ClearedAway, Standing, RaisedToThePay };

    /// Plays the machine's bonus at the highest bet until its first pay, then shows a value of its own beside the
    /// bonus's for a moment, and raises the payout by the bet's multiple of it, with nothing else on the screen to show
    /// that rise. The rise is taken back before the next pick.
    std::string riseByTheBetOverAValue(const std::string& key, const std::string& bonus, Value what)
    {
        enterAtTheTopBet(key);
        RevealWatch reveals;
        afterEachFrame = [&] { reveals.frame(); };
        server.force(key, bonus);
        tap("Go/Spin");
        waitForTheFirstPay();
        constexpr int64_t value = 7'777;
        const Ref<Transform> bonusRoot = BonusGameManager::instance()->sceneObject()->transform();
        const Ref<SceneObject> shown = SceneObject::create("Value", bonusRoot);
        const Ref<Label> label = shown->addComponent<Label>();
        label->setText(CreditsEconomy::convertCredits(value));
        const Ref<SceneObject> multiplier = SceneObject::create("Multiplier", bonusRoot);
        if (what == Value::RaisedToThePay)
            multiplier->addComponent<Label>()->setText("+1X");
        seconds(1);
        if (what == Value::ClearedAway) {
            shown->setActive(false);
            seconds(1);
        }
        BonusGamePresenter::instance()->currentPayout += value;
        seconds(1);
        if (what == Value::RaisedToThePay)
            label->setText(CreditsEconomy::convertCredits(value * BonusGameManager::instance()->currentMultiplier));
        seconds(3);
        BonusGamePresenter::instance()->currentPayout -= value;
        destroy(shown);
        destroy(multiplier);
        return whatTheWatchFound(reveals);
    }
};

// Tycoon's Wheel pays its slice times the bet's multiplier, and its win counts up to that. With the win held at the
// slice, "WIN 10,000" under "YOUR BET 5X" while 50,000 is paid, no figure shows what is paid: the watch says so, where
// it took the multiple of the bet that the slice is for what the screen showed.
TEST_F(RevealWatchPlayTest, AWheelThatShowsItsSliceAndPaysItTimesTheBetFails)
{
    EXPECT_EQ(playWatched("million01", "wheel", nullptr), "");
    ASSERT_GT(BonusGameManager::instance()->currentMultiplier, 1);

    const std::string faults = playWatched("million01", "wheel", showingThePayoutAtTheSmallestBet("Win/Amount"));
    EXPECT_THAT(faults, HasSubstr("which no figure on the screen showed as it was paid"));
}

// Tycoon's Wheel at a million a spin: its slice stands 10,000, "YOUR BET 1,000X" flies into the win, which counts up
// from the slice's 10,000 and comes to rest on the 10,000,000 paid, the multiplication a step on the screen. With the
// bet's multiplier taken off the screen, the win still comes to rest on what is paid, but nothing tells the player why
// the slice's 10,000 became ten million: the watch says so.
TEST_F(RevealWatchPlayTest, AWinThatCountsUpFromTheSliceByTheBetShownIsTheFigurePaid)
{
    enter("million01");
    playAtTheHighestBet();
    EXPECT_EQ(playWatched("million01", "wheel", nullptr), "");
    ASSERT_EQ(BonusGameManager::instance()->currentMultiplier, 1000);

    const std::string faults = playWatched("million01", "wheel", [] {
        const Held<BonusGameManager> manager = BonusGameManager::instance();
        if (!manager || !manager->sceneObject())
            return;
        for (const Ref<Label>& label : manager->sceneObject()->componentsInChildren<Label>()) {
            if (label->text().ends_with("X"))
                label->setText("");
        }
    });
    EXPECT_THAT(faults, HasSubstr("which is what it pays over the bet"));
}

// Harbour Wheel spins once and pays its slice at the bet as it ends, which its rollup and summary show. With its slices
// put back in credits of the smallest bet, written on one line as a prize is, the rollup and the summary still show
// what is paid, but the slice that the wheel stopped on showed a fraction of it: the watch says so.
TEST_F(RevealWatchPlayTest, AWheelThatShowsItsSlicesAtTheSmallestBetAndPaysOnceAtTheEndFails)
{
    EXPECT_EQ(playWatched("ferry01", "wheel", nullptr), "");
    ASSERT_GT(BonusGameManager::instance()->currentMultiplier, 1);

    std::map<Label*, std::string> written;
    const std::string faults = playWatched("ferry01", "wheel", [&] {
        const Held<BonusGameManager> manager = BonusGameManager::instance();
        if (!manager || !manager->sceneObject())
            return;
        for (const Ref<Label>& label : manager->sceneObject()->componentsInChildren<Label>()) {
            if (!label->sceneObject()->path().ends_with("/Prize") || written[label.get()] == label->text())
                continue;
            std::string digits = label->text();
            std::erase_if(digits, [](char c) { return !std::isdigit(static_cast<unsigned char>(c)); });
            if (digits.empty())
                continue;
            const int64_t atTheSmallestBet = std::stoll(digits) / manager->currentMultiplier;
            label->setText(CreditsEconomy::convertCredits(atTheSmallestBet));
            written[label.get()] = label->text();
        }
    });
    EXPECT_THAT(faults, HasSubstr("which is what it pays over the bet"));
}

// A payout doubled with nothing on the screen to show it, between two picks: what it adds is what the payout held,
// which the board's win already shows, and that is no showing of the rise.
TEST_F(RevealWatchPlayTest, APayoutMultipliedWholeWithoutAFigureFails)
{
    EXPECT_THAT(riseAfterTheFirstPick("belfry01", "pickem", [](int64_t held) { return held; }),
        HasSubstr("which no figure on the screen showed as it was paid"));
}

// A pick's face that showed what the pick paid, at the bet, is that pay's figure. A later rise that comes, by chance,
// to the bet's multiple of it, as a raid of 18,600 after one of 9,300 at twice the smallest bet does, is no sign that
// the face showed a fraction of the later one: the watch tells of the rise that nothing showed, and of no figure over
// the bet.
TEST_F(RevealWatchPlayTest, AFigureThatShowedItsOwnPayIsNoFigureOverTheBetOfALaterRise)
{
    const std::string faults = riseAfterTheFirstPick("com05", "com05_challenge",
        [](int64_t held) { return held * std::max<int64_t>(1, BonusGameManager::instance()->currentMultiplier); });
    ASSERT_GT(BonusGameManager::instance()->currentMultiplier, 1);
    EXPECT_THAT(faults, HasSubstr("which no figure on the screen showed as it was paid"));
    EXPECT_THAT(faults, Not(HasSubstr("which is what it pays over the bet")));
}

// Grandma's toys, played at three times the smallest bet, show each amount on the toy, on its shadow and on the box
// it lands in. Put back in credits of the smallest bet, as they were, 4,200 where 12,600 is paid, the three places
// hold one amount, which is no showing of three times it: the watch says that nothing showed the first toy's pay.
TEST_F(RevealWatchPlayTest, OneAmountShownInSeveralPlacesIsOneFigure)
{
    enter("grandma01");
    tap("Bet Up");
    RevealWatch reveals;
    std::map<Label*, std::string> written;
    // What the first toy pays, at the bet.
    int64_t firstPay = 0;
    afterEachFrame = [&] {
        const Held<BonusGameManager> manager = BonusGameManager::instance();
        if (firstPay == 0 && payout() > 0)
            firstPay = payout() * manager->currentMultiplier;
        if (manager && manager->sceneObject() && manager->currentMultiplier > 1) {
            for (const Ref<Label>& label : manager->sceneObject()->componentsInChildren<Label>()) {
                std::string digits = label->text();
                std::erase(digits, ',');
                if (digits.empty() || !std::ranges::all_of(digits, ::isdigit) || written[label.get()] == label->text())
                    continue;
                label->setText(CreditsEconomy::convertCredits(std::stoll(digits) / manager->currentMultiplier));
                written[label.get()] = label->text();
            }
        }
        reveals.frame();
    };
    server.force("grandma01", "grandma01_challenge");
    tap("Go/Spin");
    waitUntilIdle();
    afterEachFrame = {};
    expectCreditsAgree();
    ASSERT_EQ(BonusGameManager::instance()->currentMultiplier, 3);
    ASSERT_GT(firstPay, 0);
    const std::string first = std::to_string(firstPay);
    EXPECT_THAT(reveals.take(),
        HasSubstr("the bonus's payout grew by " + first + " to " + first + ", which no figure on the screen showed"));
}

// The big buck hunt's animals show what each round pays at the bet. With its win put back to count the rounds in
// credits of the smallest bet, as it did, every round's pay still shows on its animal, but the win beside them reads a
// fraction of what is paid: the watch says so.
TEST_F(RevealWatchPlayTest, ARunningWinCountedAtTheSmallestBetFails)
{
    EXPECT_EQ(playWatched("bbh01", "bbh01_big_buck_bonus", nullptr), "");
    ASSERT_GT(BonusGameManager::instance()->currentMultiplier, 1);

    const std::string faults =
        playWatched("bbh01", "bbh01_big_buck_bonus", showingThePayoutAtTheSmallestBet("Stage/Win/Amount"));
    EXPECT_THAT(faults, HasSubstr("credits of the smallest bet, where the bonus pays"));
}

// A win that reads the payout in credits of the smallest bet for the hunt's first round only, and is let be after,
// showed a fraction of what was paid as surely as one that does so all along: it came to the payout as it was paid, as
// a win does, where the animal's pay stood before it. The watch says so.
TEST_F(RevealWatchPlayTest, AWinCountedAtTheSmallestBetForOneRiseFails)
{
    const std::string faults =
        playWatched("bbh01", "bbh01_big_buck_bonus", showingThePayoutAtTheSmallestBet("Stage/Win/Amount", 1));
    ASSERT_GT(BonusGameManager::instance()->currentMultiplier, 1);
    EXPECT_THAT(faults, HasSubstr("credits of the smallest bet, where the bonus pays"));
}

// Treasure Compass's wheel writes its slices a character a line, as what they pay at the bet. Written as credits of
// the smallest bet, as it did, "12000" on a slice that pays 36,000, its win still counts up to what is paid; the watch
// reads the slices themselves and says so.
TEST_F(RevealWatchPlayTest, AWheelWhoseSlicesShowTheSmallestBetFails)
{
    EXPECT_EQ(playWatched("compass01", "compass01_wheel", nullptr), "");
    ASSERT_GT(BonusGameManager::instance()->currentMultiplier, 1);

    const std::string faults = playWatched("compass01", "compass01_wheel", slicesShownAtTheSmallestBet());
    EXPECT_THAT(faults, HasSubstr("credits of the smallest bet"));
}

// Kiss & Spin's big wheel writes its slices a character a line as what a pointer on them pays at the bet, and its
// pay table is kept under the mega wheel's own kind. Written as credits of the smallest bet, as it did, the slices
// read a third of what the wheel pays at three times the bet; the watch finds them in that pay table and says so.
TEST_F(RevealWatchPlayTest, ABigWheelWhoseSlicesShowTheSmallestBetFails)
{
    EXPECT_EQ(playWatched("ted01", "ted01_challenge", nullptr), "");
    ASSERT_GT(BonusGameManager::instance()->currentMultiplier, 1);

    const std::string faults = playWatched("ted01", "ted01_challenge", slicesShownAtTheSmallestBet());
    EXPECT_THAT(faults, HasSubstr("credits of the smallest bet"));
}

// Around the Globe's wheel hands its win on to the city it leads to, which pays both as one and shows only its own:
// the portal showed its part as it was won, so the city's own figure shows the rise. With the city's figure taken
// off the screen, nothing shows what the city adds, and the watch says so. The wheel leads to a city only now and
// then, so each case plays it until it does.
TEST_F(RevealWatchPlayTest, ABonusAfterAPortalShowsItsOwnPartOfThePayout)
{
    const auto playToACity = [this](bool hidesTheCitysFigures) {
        for (int tries = 0; tries < 20; ++tries) {
            bool reachedACity = false;
            const std::string faults = playWatched("wow01", "wow01_wheel", [&] {
                const Ref<EarthBonus> city = ChallengeGame::instance().as<EarthBonus>();
                if (!city || BonusGamePresenter::portalPayout <= 0)
                    return;
                reachedACity = true;
                for (const Ref<Label>& label : city->sceneObject()->componentsInChildren<Label>()) {
                    if (hidesTheCitysFigures && !label->text().empty() && std::isdigit(label->text().front()))
                        label->setText("");
                }
            });
            if (reachedACity)
                return faults;
        }
        ADD_FAILURE() << "The wheel led to no city in 20 plays";
        return std::string();
    };
    EXPECT_EQ(playToACity(false), "");
    EXPECT_THAT(playToACity(true), HasSubstr("which no figure on the screen showed as it was paid"));
}

// Payday Raise's envelopes pay credits until the raise takes the win so far to the raise wheel, which counts on from
// it to what the slice adds. Put back as they were, the envelopes and both wins read credits of the smallest bet while
// the summary pays the bet's multiple, and the watch says so. A raise found at the first pick carries nothing; one
// found at the second carries the win of one envelope, which the win showed as it was paid, for one rise only: each
// case plays the board until the raise carries the win of a single envelope.
TEST_F(RevealWatchPlayTest, ARaiseThatCarriesEnvelopesCountedAtTheSmallestBetFails)
{
    const auto playToARaiseWithAWin = [this](bool showsTheSmallestBet) {
        for (int tries = 0; tries < 30; ++tries) {
            bool carriesTheirWin = false;
            int envelopesPaid = 0;
            int64_t lastPayout = 0;
            std::map<std::string, std::string> rewritten;
            const std::string faults = playWatched("com01", "com01_challenge", [&] {
                const Held<BonusGameManager> manager = BonusGameManager::instance();
                const Held<ChallengeGame> bonus = ChallengeGame::instance();
                if (!manager || !bonus)
                    return;
                const bool isTheWheel = static_cast<bool>(bonus->sceneObject()->component<RaiseWheel>());
                if (!isTheWheel && payout() > std::exchange(lastPayout, payout()))
                    ++envelopesPaid;
                if (isTheWheel && envelopesPaid == 1)
                    carriesTheirWin = true;
                if (!showsTheSmallestBet)
                    return;
                const auto isAWin = [](const std::string& place, const std::string& text) {
                    const bool isEnvelope = place.find("/Envelope") != std::string::npos && place.ends_with("/Amount");
                    const auto isOfAFigure = [](char c) {
                        return std::isdigit(static_cast<unsigned char>(c)) || c == ',';
                    };
                    return (isEnvelope || place.ends_with("Win/Amount")) && std::ranges::all_of(text, isOfAFigure);
                };
                showFiguresOverTheBet(manager->sceneObject(), rewritten, isAWin,
                    [](int64_t figure) { return CreditsEconomy::convertCredits(figure); });
            });
            if (carriesTheirWin)
                return faults;
        }
        ADD_FAILURE() << "No raise came after a single envelope had paid in 30 plays";
        return std::string();
    };
    EXPECT_EQ(playToARaiseWithAWin(false), "");
    ASSERT_GT(BonusGameManager::instance()->currentMultiplier, 1);
    EXPECT_THAT(playToARaiseWithAWin(true), HasSubstr("credits of the smallest bet"));
}

// Clocktower Wheel hands a trip around the globe its slice's win, and the city pays both as one: 9,000 of the wheel
// and 36,000 of a landmark at three times the bet, while the wheel's 15,000 slice still stood beside the city. That
// slice is another bonus's value, not a third of what the city pays: the city's own part, which its landmark and win
// stand, shows the rise. A city that shows its figures over the bet still fails. Each case plays until the wheel
// leads to a city.
TEST_F(RevealWatchPlayTest, ThePortalsValuesAreNoFractionOfWhatTheCityPays)
{
    const auto playToACity = [this](bool showsTheCityOverTheBet) {
        for (int tries = 0; tries < 30; ++tries) {
            bool reachedACity = false;
            std::map<std::string, std::string> rewritten;
            const std::string faults = playWatched("wow03", "wow03_wheel", [&] {
                const Held<BonusGameManager> manager = BonusGameManager::instance();
                const Ref<EarthBonus> city = ChallengeGame::instance().as<EarthBonus>();
                if (!manager || !city || BonusGamePresenter::portalPayout <= 0)
                    return;
                reachedACity = true;
                if (showsTheCityOverTheBet)
                    showFiguresOverTheBet(
                        city->sceneObject(), rewritten, {}, [](int64_t figure) { return std::to_string(figure); });
            });
            if (reachedACity)
                return faults;
        }
        ADD_FAILURE() << "The wheel led to no city in 30 plays";
        return std::string();
    };
    EXPECT_EQ(playToACity(false), "");
    EXPECT_THAT(playToACity(true),
        testing::AnyOf(HasSubstr("which is what it pays over the bet"), HasSubstr("which no figure on the screen")));
}

/// The digits of a figure as written, its separators left out.
std::string digitsOf(std::string text)
{
    std::erase_if(text, [](char c) { return !std::isdigit(static_cast<unsigned char>(c)); });
    return text;
}

// Teddy's karaoke free spins play at the smallest bet, and the party pays their win times the bet as it ends. Their
// running win, its count and their line pays show what is paid, and the running win comes to rest on it. With the
// running win put back to read the spins' own count, as it did, it shows a fraction of what the spins pay beside
// glasses that showed theirs at the bet: the watch says so.
TEST_F(RevealWatchPlayTest, AFreeSpinsWinCountedAtTheSmallestBetFails)
{
    struct Shown {
        int64_t runningWin = -1;
        int64_t paid = 0;
        std::set<int64_t> linePays;
        /// What the spins' pay table gives a line, at the bet played.
        std::set<int64_t> linePaysAtTheBet;
    };
    const auto playTheKaraoke = [this](bool isCountedAtTheSmallestBet, Shown& shown) {
        return playWatched("ted01", "ted01_karaoke_freespin", [&shown, isCountedAtTheSmallestBet] {
            const Held<FreeSpinGame> spins = FreeSpinGame::instance();
            const Held<BonusSpinPanel> panel = BonusSpinPanel::instance();
            if (!spins || !spins->sceneObject()->isActive() || !panel || payout() <= 0)
                return;
            if (isCountedAtTheSmallestBet)
                panel->winningsAmountLabel->setText(CreditsEconomy::convertCredits(payout()));
            shown.runningWin = parseLong(digitsOf(panel->winningsAmountLabel->plainText()));
            shown.paid = payout() * BonusGameManager::instance()->currentMultiplier;
            if (const Shared<PayTable> table = BonusGameManager::instance()->currentBonusPaytable) {
                for (const auto& [id, win] : table->lineWins)
                    shown.linePaysAtTheBet.insert(
                        win.credits * spins->multiplier() * BonusGameManager::instance()->currentMultiplier);
            }
            static const std::regex linePay(R"(^Line [0-9,]+ pays ([0-9,]+)$)");
            std::smatch match;
            const std::string message = panel->messageLabel->plainText();
            if (std::regex_match(message, match, linePay))
                shown.linePays.insert(parseLong(digitsOf(match[1].str())));
        });
    };

    Shown asPlayed;
    EXPECT_EQ(playTheKaraoke(false, asPlayed), "");
    const int64_t multiplier = BonusGameManager::instance()->currentMultiplier;
    ASSERT_GT(multiplier, 1);
    EXPECT_EQ(asPlayed.runningWin, asPlayed.paid);
    // Each line tells what the pay table gives it at the bet; one told at the smallest bet reads a fraction of it.
    ASSERT_FALSE(asPlayed.linePays.empty());
    for (const int64_t pay : asPlayed.linePays)
        EXPECT_TRUE(asPlayed.linePaysAtTheBet.contains(pay)) << "Line pays " << pay;

    Shown counted;
    EXPECT_THAT(playTheKaraoke(true, counted), HasSubstr("counts the free spins' win of"));
}

// Midnight Manor's meter shows what its free spins have won, and comes to what the summary pays as the last spin's
// rollup ends. Put a spin behind by hand, as a meter that misses a spin's win would be, it stands short as the summary
// opens, and the watch says so.
TEST_F(RevealWatchPlayTest, AFreeSpinsMeterASpinBehindFails)
{
    EXPECT_EQ(playWatched("manor01", "free_spins", nullptr), "");

    struct Behind {
        int count = -1;
        int64_t atThisSpin = 0;
        int64_t atTheSpinBefore = 0;
    };
    auto behind = std::make_shared<Behind>();
    const std::string found = playWatched("manor01", "free_spins", [behind] {
        const Held<FreeSpinGame> spins = FreeSpinGame::instance();
        const Held<BonusSpinPanel> panel = BonusSpinPanel::instance();
        if (!spins || !spins->hasFreespinGameStarted || !panel)
            return;
        // Each spin starts with the count; the meter then shows what was won before the last spin that won.
        if (const int count = spins->numberOfFreespinsRemaining(); count != behind->count) {
            behind->count = count;
            if (payout() != behind->atThisSpin)
                behind->atTheSpinBefore = std::exchange(behind->atThisSpin, payout());
        }
        panel->winningsAmountLabel->setText(CreditsEconomy::convertCredits(behind->atTheSpinBefore));
    });
    ASSERT_GT(behind->atThisSpin, 0) << "the spins won something";
    EXPECT_THAT(found, HasSubstr("follows a free spins meter that stood at"));
}

// The Scarecrow's rows reveal what each item holds, and the rows are cleared away as the next marches up. At twice the
// smallest bet a crow's double that takes 2,000 to 4,000 adds the bet's multiple of a value that a row showed long
// before: that value is gone from the screen and stands for nothing of the rise. A value still in view as the payout
// rises by the bet's multiple of it, with nothing showing the rise, showed a fraction of what is paid: the watch says
// so.
TEST_F(RevealWatchPlayTest, OnlyAValueStillInViewStandsForARiseOverTheBet)
{
    const std::string gone = riseByTheBetOverAValue("oz03", "oz03_challenge", Value::ClearedAway);
    ASSERT_GT(BonusGameManager::instance()->currentMultiplier, 1);
    EXPECT_THAT(gone, HasSubstr("which no figure on the screen showed as it was paid"));
    EXPECT_THAT(gone, Not(HasSubstr("which is what it pays over the bet")));
    EXPECT_THAT(riseByTheBetOverAValue("oz03", "oz03_challenge", Value::Standing),
        HasSubstr("the bonus stood a value of 7777 before it paid"));
}

// The Forest Feast's dishes show their credits at the bet, and a moment after each is paid the running multiplier flies
// onto it and the dish reads what it paid. With the multiplier as large as the bet's, the dish stands at the pay over
// the bet until then: the step is on the screen, though the multiplier is the feast's own. A dish left at its first
// figure shows half of what was paid, and the watch says so.
TEST_F(RevealWatchPlayTest, AFaceThatItsOwnMultiplierRaisesToThePayIsTheFigurePaid)
{
    EXPECT_THAT(riseByTheBetOverAValue("bev02", "bev02_rerode_feast_wheel", Value::RaisedToThePay),
        Not(HasSubstr("which is what it pays over the bet")));
    ASSERT_GT(BonusGameManager::instance()->currentMultiplier, 1);
    EXPECT_THAT(riseByTheBetOverAValue("bev02", "bev02_rerode_feast_wheel", Value::Standing),
        HasSubstr("the bonus stood a value of 7777 before it paid"));
}

// Unicorn Glide's butterflies and its win show what they pay at the bet, and its summary tells that win alone. Put back
// as it was, the summary reveals the win as the board counted it times the bet: a base that the board never showed,
// under the total that it did, as though the bet were applied twice. The watch says so, as it does of a base and a
// multiplier that do not come to what is paid, and of a base that is the win the board showed paid, as a summary that
// read "14,000" times "2X" after a board that had paid 14,000.
TEST_F(RevealWatchPlayTest, ASummaryThatMultipliesAgainAWinShownAtTheBetFails)
{
    EXPECT_EQ(playWatched("gen07", "gen07_pickem", nullptr), "");
    ASSERT_GT(BonusGameManager::instance()->currentMultiplier, 1);

    const struct {
        Base base;
        const char* fault;
    } cases[] = {
        {Base::AsCounted, "it multiplies again a win already paid at the bet"},
        {Base::UnderAnotherMultiplier, "which does not come to what is paid"},
        {Base::AsPaid, "its base win a figure that the board showed as paid at the bet"},
    };
    for (const auto& one : cases)
        EXPECT_THAT(playWatched("gen07", "gen07_pickem", summaryRevealingTheBet(one.base)), HasSubstr(one.fault));
}

// What an outcome holds as amounts: numbers that stand as values, and strings of a number alone, and not the numbers
// of names, nor those under keys of place or order, which a reveal of a pick's place would otherwise match.
TEST(RevealWatchAmountsTest, OnlyValuesThatMayBeAmountsAreHeld)
{
    const struct {
        const char* json;
        std::set<double> amounts;
    } cases[] = {
        {R"({"picks": [{"credits": 500, "index": 15}, {"credits": "250", "position": 3}]})", {250, 500}},
        {R"({"name": "pick_3_round_2", "bonus_game_pay_table": "kitchen_20"})", {}},
        {R"({"rounds": [{"multiplier": 2}], "round": 4, "reel": 1, "row": 2, "seed": 99, "spins": 8})", {2, 8}},
        // A wheel's pay table, its slices under its rounds.
        {R"({"rounds": [{"wins": [{"id": "1", "credits": "8000"}, {"id": "2", "extra_data": "79000"}]}]})",
            {8000, 79000}},
        {R"({"wheel": {"win_index": 7, "slices": [{"credits": 1000, "weight": 40}]}, "stops": [3, 4]})", {1000}},
        {R"({"2": 75, "pick_index": 6, "reveal_ids": [11, 12], "value": 1.5})", {1.5, 75}},
    };
    for (const auto& one : cases)
        EXPECT_EQ(RevealWatch::amountsIn(one.json), one.amounts) << one.json;
}

// The bet that a spin was played at is held, as a pick may add it, but it is no prize of the bonus: a big wheel's slice
// that pays 3,000 at a bet of 3,000 is what it pays, not 3,000 of the smallest bet.
TEST(RevealWatchAmountsTest, TheBetPlayedIsNoPrize)
{
    const char* outcome = R"({"outcomes": [{"credits": "500", "wager": "7"}], "wager": "3000"})";
    EXPECT_EQ(RevealWatch::amountsIn(outcome), (std::set<double>{7, 500, 3000}));
    EXPECT_EQ(RevealWatch::prizesIn(outcome), (std::set<double>{7, 500}));
}

} // namespace

} // namespace casino
