#include "tests/support/RevealWatch.h"

#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePaytable.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/BonusSpinPanel.h"
#include "bonus/outcomes/CorePickData.h"
#include "bonus/summary/BonusSummary.h"
#include "core/json/JSON.h"
#include "dialogs/Dialog.h"
#include "platform/base/DataNode.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/scene/SceneObject.h"
#include "platform/text/RichText.h"
#include "platform/widgets/Label.h"
#include "slots/data/SlotOutcome.h"
#include "slots/games/FreeSpinGame.h"
#include "slots/games/ReelGame.h"
#include "slots/games/SlotBaseGame.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <regex>

namespace casino {

namespace {

enum class Kind { Credits, Multiplier, Spins };

struct Figure {
    Kind kind = Kind::Credits;
    double value = 0;
    /// Written with a "+", as what a pick adds.
    bool isAdded = false;
    /// Written short, as "1.5M", so that it is as near as its digits go.
    bool isShortened = false;
};

/// The figure that a text shows alone, as a pick reveals it: "12,500", "1.5M", "+2X", "x3", "+5 SPINS"; none for a
/// text that says more than a figure.
std::optional<Figure> figureOf(const std::string& text)
{
    static const std::regex shape(R"(^\s*\+?\s*([xX×])?\s*([0-9][0-9,]*(?:\.[0-9]+)?)\s*([KMB])?\s*([xX×])?\s*)"
                                  R"((FREE SPINS?|SPINS?|Free Spins?|Spins?|free spins?|spins?)?\s*!?\s*$)");
    std::smatch match;
    if (!std::regex_match(text, match, shape))
        return std::nullopt;
    std::string digits = match[2].str();
    std::erase(digits, ',');
    Figure figure;
    figure.value = std::stod(digits);
    figure.isAdded = text.find('+') != std::string::npos;
    if (match[3].matched) {
        const char letter = match[3].str()[0];
        figure.value *= letter == 'K' ? 1e3 : letter == 'M' ? 1e6 : 1e9;
        figure.isShortened = true;
    }
    if (match[1].matched || match[4].matched)
        figure.kind = Kind::Multiplier;
    else if (match[5].matched)
        figure.kind = Kind::Spins;
    return figure;
}

std::string writtenAs(const Figure& figure, const std::string& text)
{
    return "\"" + text + "\"" + (figure.kind == Kind::Multiplier ? " (a multiplier)" : "");
}

/// Whether the text is written one character a line, as a wheel's slice stands its prize in a column.
bool isWrittenInAColumn(const std::string& text)
{
    const List<std::string> lines = split(text, '\n');
    return lines.count() > 1 && std::ranges::all_of(lines, [](const std::string& line) { return line.size() == 1; });
}

/// A figure as the payout check reads it: a text that the game writes one character a line reads as one figure.
std::optional<Figure> paidFigureOf(const std::string& text)
{
    if (isWrittenInAColumn(text)) {
        std::string joined = text;
        std::erase(joined, '\n');
        return figureOf(joined);
    }
    return figureOf(text);
}

/// Looks, three seconds' worth, before a rise of the payout in which a figure that shows it may already stand.
constexpr int LOOKS_BEFORE_A_RISE = 18;

/// Whether some of the figures, one, two or three of them, add up to the amount as written; one alone may be written
/// short ("1.5M"), as near as its digits go. A figure that is the amount over the bet is not it: a board that shows 20
/// and pays 20,000 shows what it does not pay.
bool addsUpTo(const List<double>& figures, double amount)
{
    const double tolerance = figures.count() == 1 ? std::max(0.5, amount * 0.005) : 0.5;
    const auto near = [&](double sum) { return std::abs(sum - amount) <= tolerance; };
    const int count = figures.count();
    for (int i = 0; i < count; ++i) {
        if (near(figures[i]))
            return true;
        for (int j = i + 1; j < count; ++j) {
            if (near(figures[i] + figures[j]))
                return true;
            for (int k = j + 1; k < count; ++k) {
                if (near(figures[i] + figures[j] + figures[k]))
                    return true;
            }
        }
    }
    return false;
}

/// Keys whose numbers say where or which, never how much: a pick's place, a round, a reel, a weight, a seed.
bool namesNoAmount(const std::string& key)
{
    static const std::regex placeOrWhich(
        R"((^|_)(id|ids|index|indices|idx|pos|position|positions|reel|reels|row|rows|col|column|columns|seed|)"
        R"(weight|weights|round|rounds|stage|level|tier|time|version|order|slot|step|stop|stops)$)",
        std::regex::icase);
    return std::regex_search(key, placeOrWhich);
}

/// The amounts that data holds: each number that stands as a value, or as a string of a number alone, under a key
/// that may name an amount. A number within a name ("pick_3") or under a key of place ("index") is no amount, and the
/// keys of a table are names, not values. A key of place names only the numbers it holds: the records in a list of
/// rounds say under their own keys what they are.
void addAmountsOf(const DataNode& node, std::set<double>& amounts, bool isUnderAPlace = false)
{
    if (node.isNumber()) {
        if (!isUnderAPlace)
            amounts.insert(node.asDouble());
        return;
    }
    if (node.isString()) {
        static const std::regex number(R"(^\s*[0-9]+(?:\.[0-9]+)?\s*$)");
        if (const std::string text = node.asString(); !isUnderAPlace && std::regex_match(text, number))
            amounts.insert(std::stod(text));
        return;
    }
    for (const DataNode& item : node.items())
        addAmountsOf(item, amounts, isUnderAPlace);
    for (const auto& [key, value] : node.members())
        addAmountsOf(value, amounts, namesNoAmount(key));
}

} // namespace

std::set<double> RevealWatch::amountsIn(const std::string& json)
{
    std::set<double> amounts;
    addAmountsOf(DataNode::parse(json), amounts);
    return amounts;
}

std::set<double> RevealWatch::prizesIn(const std::string& json)
{
    // The spin's outcome says what it was played at: the player's bet, which a slice paid at the bet may equal.
    std::set<double> amounts;
    const DataNode outcome = DataNode::parse(json);
    for (const DataNode& item : outcome.items())
        addAmountsOf(item, amounts);
    for (const auto& [key, value] : outcome.members()) {
        if (key != "wager")
            addAmountsOf(value, amounts, namesNoAmount(key));
    }
    return amounts;
}

int64_t RevealWatch::paid() const
{
    return asPaid(BonusGamePresenter::instance()->currentPayout);
}

int64_t RevealWatch::asPaid(int64_t counted) const
{
    // The presenter multiplies the payout by the bet's multiplier as the bonus ends: a bonus that counts in credits of
    // the smallest bet pays the player that many times what it counts.
    const BonusGamePresenter& presenter = *BonusGamePresenter::instance();
    const int64_t multiplier = reading == Payout::AsPaid && presenter.useMultiplier
        ? std::max<int64_t>(1, BonusGameManager::instance()->currentMultiplier)
        : 1;
    return counted * multiplier;
}

void RevealWatch::lookAtScreen()
{
    lookAtTheSummary();
    lookAtTheFreeSpinsMeter();
    lookAtTheFreeSpinsWin();
    const Held<BonusGameManager> manager = BonusGameManager::instance();
    const Held<BonusGamePresenter> presenter = BonusGamePresenter::instance();
    const Shared<SlotOutcome> outcome = BonusGameManager::currentBonusGameOutcome;
    if (!manager || !presenter || !BonusGameManager::isBonusGameActive() || !outcome || !outcome->getJsonObject()
        || (FreeSpinGame::instance() && FreeSpinGame::instance()->sceneObject()->isActive())) {
        reads.clear();
        heldFor.clear();
        keepUnshownRises();
        boardFigures.clear();
        paidTotalsShown.clear();
        return;
    }
    const std::string written = outcome->getJsonObject()->ToString();
    if (written != heldFor) {
        heldFor = written;
        reads.clear();
        keepUnshownRises();
        lastPayout = paid();
        held = amountsIn(written);
        prizes = prizesIn(written);
        // A bonus's pay table is kept under the type of its outcome, a mega wheel's among them, or under a kind that
        // several types share.
        std::set<std::string> types(
            std::begin(BonusGamePaytable::PAYTABLE_TYPE_NAMES), std::end(BonusGamePaytable::PAYTABLE_TYPE_NAMES));
        static const std::regex outcomeType(R"#("outcome_type"\s*:\s*"([^"]+)")#");
        for (auto it = std::sregex_iterator(written.begin(), written.end(), outcomeType); it != std::sregex_iterator();
            ++it)
            types.insert((*it)[1].str());
        static const std::regex payTable(R"#("bonus_game_pay_table"\s*:\s*"([^"]+)")#");
        for (auto it = std::sregex_iterator(written.begin(), written.end(), payTable); it != std::sregex_iterator();
            ++it) {
            for (const std::string& type : types) {
                if (!BonusGamePaytable::contains(type, (*it)[1].str()))
                    continue;
                const std::set<double> tabled =
                    amountsIn(BonusGamePaytable::findPaytable(type, (*it)[1].str())->ToString());
                held.insert(tabled.begin(), tabled.end());
                prizes.insert(tabled.begin(), tabled.end());
            }
        }
    }
    const double bet = static_cast<double>(CorePickData::scaledToWager(1));
    const auto isHeldIn = [&](const std::set<double>& amounts, const Figure& figure) {
        const double tolerance = figure.isShortened ? figure.value * 0.05 : 0.5;
        for (const double number : amounts) {
            if (std::abs(number - figure.value) <= tolerance
                || (figure.kind == Kind::Credits && std::abs(number * bet - figure.value) <= tolerance))
                return true;
        }
        return false;
    };
    const auto isHeld = [&](const Figure& figure) { return isHeldIn(held, figure); };
    const Ref<SceneObject> bonus = manager->sceneObject();
    // A wheel's slice, written a character a line, shows what it pays: at a bet above the smallest, credits that the
    // outcome holds only at the smallest bet are a fraction of what the slice pays.
    const int64_t multiplier = reading == Payout::Unread || !isReadingSlices ? 1 : asPaid(1);
    const auto judgeAColumn = [&](const std::string& place, const std::string& text) {
        const std::optional<Figure> figure = isWrittenInAColumn(text) ? paidFigureOf(text) : std::nullopt;
        if (multiplier <= 1 || !figure || figure->kind != Kind::Credits || figure->value == 0
            || !isHeldIn(prizes, *figure))
            return;
        const bool isPaid = std::ranges::any_of(prizes, [&](double number) {
            return std::abs(number * static_cast<double>(multiplier) - figure->value) <= 0.5
                || std::abs(number * bet * static_cast<double>(multiplier) - figure->value) <= 0.5;
        });
        if (!isPaid)
            note(place,
                "shows " + std::to_string(static_cast<int64_t>(figure->value))
                    + ", credits of the smallest bet, where it pays " + std::to_string(multiplier) + " times as many");
    };
    const auto judge = [&](const Ref<SceneObject>& object, const std::string& text) {
        if (!object->transform()->isWithin(bonus->transform()))
            return;
        judgeAColumn(object->path(), text);
        const std::optional<Figure> figure = figureOf(text);
        if (!figure)
            return;
        const std::string place = object->path();
        if (figure->kind == Kind::Multiplier && figure->value == 0)
            note(place, "shows a multiplier of 0: " + writtenAs(*figure, text));
        const auto found = reads.find(place);
        if (found == reads.end()) {
            reads[place] = Read{.first = figure->value};
        } else if (figure->value != found->second.first) {
            found->second.hasChanged = true;
        }
        Read& read = reads[place];
        // A reveal marks what it holds, as "+2X" or "+5 SPINS" do, and keeps it while it shows, until the next game
        // deals it anew; a plain figure may be a meter that starts again, or a count of picks left.
        if (read.lost && figure->value == 0)
            note(place, "revealed " + read.lost->second + " and now reads " + writtenAs(*figure, text));
        if (figure->value != 0 && (figure->isAdded || figure->kind != Kind::Credits))
            read.lost = std::pair{figure->value, writtenAs(*figure, text)};
        else if (figure->value != 0)
            read.lost.reset();
        if (!read.hasChanged && figure->value != 0 && figure->isAdded && !isHeld(*figure))
            note(place, "shows " + writtenAs(*figure, text) + ", which the bonus's outcome holds nowhere");
    };
    for (const Ref<Label>& label : shownLabels())
        judge(label->sceneObject(), label->text());
    for (const Ref<RichText>& text : shownRichTexts())
        judge(text->sceneObject(), text->plainText());
    if (reading == Payout::Unread)
        return;
    // Free spins pay what their reels win, which the win presentation shows, whether they play on a scene of their own
    // or on the base game's reels; what they add is no pick's.
    const Ref<ReelGame> reels = ReelGame::activeGame();
    if (manager->currentGameType == "gifting"
        || (reels && (reels->isFreeSpinGame() || (reels->playFreespinsInBasegame && reels->hasFreespinGameStarted)))) {
        lastPayout = paid();
        return;
    }
    lookAtThePayout(paid());
}

void RevealWatch::lookAtTheFreeSpinsMeter()
{
    // The last spin's rollup may end a frame or two before the summary opens over the meter, which then stands at
    // its figure under the summary's shroud: it is read there too, until the summary's own figures are all in.
    const Held<FreeSpinGame> spins = FreeSpinGame::instance();
    // Spins that ended without a summary leave nothing for the next bonus's summary to be read against.
    if (!spins)
        meterRead.reset();
    const Held<BonusSpinPanel> panel = BonusSpinPanel::instance();
    if (reading == Payout::Unread || !spins || !spins->sceneObject()->isActive() || !panel
        || !panel->winningsAmountLabel || !panel->winningsAmountLabel->sceneObject()->isActive()) {
        return;
    }
    const std::string text = panel->winningsAmountLabel->plainText();
    if (const std::optional<Figure> figure = paidFigureOf(text); figure && figure->kind == Kind::Credits)
        meterRead = std::pair{std::llround(figure->value), text};
}

void RevealWatch::lookAtTheFreeSpinsWin()
{
    // Free spins that play at a bet below the one played count their win in credits of that smaller bet, and their
    // bonus pays the player the bet's multiple of it as it ends: a running win that rests on the count shows a
    // fraction of what the spins pay, however well it agrees with their line pays.
    const Held<FreeSpinGame> spins = FreeSpinGame::instance();
    const Held<SlotBaseGame> baseGame = SlotBaseGame::instance();
    const Held<BonusSpinPanel> panel = BonusSpinPanel::instance();
    const Held<BonusGamePresenter> presenter = BonusGamePresenter::instance();
    if (reading != Payout::AsPaid || !spins || !spins->sceneObject()->isActive() || !baseGame || !presenter || !panel
        || !panel->winningsAmountLabel || spins->multiplier() >= baseGame->multiplier())
        return;
    const int64_t counted = presenter->currentPayout;
    const int64_t multiplier = asPaid(1);
    if (multiplier <= 1 || counted <= 0)
        return;
    const std::optional<Figure> figure = paidFigureOf(panel->winningsAmountLabel->plainText());
    if (!figure || figure->kind != Kind::Credits || std::abs(figure->value - static_cast<double>(counted)) > 0.5)
        return;
    note(panel->winningsAmountLabel->sceneObject()->path(),
        "counts the free spins' win of " + std::to_string(counted)
            + ", credits of the smallest bet, where the bonus pays " + std::to_string(counted * multiplier));
}

void RevealWatch::lookAtThePayout(int64_t payout)
{
    // What the screen shows now, anywhere: a pick's face, a slice, a banner or the win itself.
    std::set<double> figures;
    List<double> fresh;
    std::map<std::string, double> shownNow;
    // The values that the bonus stands are its own: the bet beside it is no slice.
    std::map<std::string, double> shownByTheBonus;
    // What the summary shows, which tells only a portal's own prize.
    std::set<double> shownBySummary;
    const Held<BonusGameManager> manager = BonusGameManager::instance();
    const Ref<SceneObject> bonus = manager ? manager->sceneObject() : Ref<SceneObject>();
    const auto read = [&](const Ref<SceneObject>& object, const std::string& text) {
        const std::optional<Figure> figure = paidFigureOf(text);
        if (summaryOpen && object->transform()->isWithin(summaryOpen->transform())) {
            if (figure && figure->kind == Kind::Credits)
                shownBySummary.insert(figure->value);
            return;
        }
        const bool isTheBonusOwn = bonus && object->transform()->isWithin(bonus->transform());
        if (figure && figure->kind == Kind::Multiplier && isTheBonusOwn)
            multipliersShown.insert(figure->value);
        if (!figure || figure->kind != Kind::Credits || figure->value == 0)
            return;
        const std::string place = object->path();
        figures.insert(figure->value);
        shownNow[place] = figure->value;
        if (isTheBonusOwn)
            shownByTheBonus[place] = figure->value;
        if (!lastShown.contains(place))
            fresh.push_back(figure->value);
    };
    for (const Ref<Label>& label : shownLabels())
        read(label->sceneObject(), label->text());
    for (const Ref<RichText>& text : shownRichTexts())
        read(text->sceneObject(), text->plainText());
    ++looksAtThePayout;
    for (const auto& [place, value] : shownByTheBonus) {
        const auto [found, isNew] =
            standing.try_emplace(place, Standing{.value = value, .firstLook = looksAtThePayout});
        if (!isNew && found->second.value != value)
            found->second.hasChanged = true;
        found->second.lastLook = looksAtThePayout;
        const auto [since, isFirst] = shownSince.try_emplace(place, std::pair{value, looksAtThePayout});
        if (!isFirst && since->second.first != value)
            since->second = {value, looksAtThePayout};
    }
    // A place that stops showing a figure shows it anew when it comes back.
    std::erase_if(shownSince, [&](const auto& since) { return !shownByTheBonus.contains(since.first); });
    keepTheBoardsFigures(shownByTheBonus);
    lookForAWinCountedAtTheSmallestBet(shownByTheBonus);
    lookForACountUpByTheBet(shownByTheBonus);
    lastShown = std::move(shownNow);
    recentFigures.push_back({figures, fresh});
    if (recentFigures.count() > LOOKS_BEFORE_A_RISE)
        recentFigures.erase(recentFigures.begin());

    // A rise may show before it is paid, as a pick's face does, or after, as a rollup's end does, as what it adds or
    // as the payout it comes to. A payout multiplied whole is no exception: the player is shown what it comes to, or
    // is not shown what is paid.
    if (lastPayout && payout > *lastPayout) {
        for (Rise& rise : unshownRises)
            rise.isOvertaken = true;
        // A count up from a value over the bet ends before the payout rises again.
        keepValuesNotCountedUp();
        Rise rise{.amount = payout - *lastPayout,
            .total = payout,
            .isMultiple = *lastPayout > 0 && payout % *lastPayout == 0,
            .isAPortalsPrize = manager->currentGameType == "portal"};
        lookForAFigureOverTheBet(rise, static_cast<double>(asPaid(BonusGamePresenter::portalPayout)), shownByTheBonus);
        risesPaid.insert(rise.amount);
        for (const auto& [before, freshBefore] : recentFigures) {
            rise.shown.insert(before.begin(), before.end());
            rise.addFresh(freshBefore);
        }
        unshownRises.push_back(std::move(rise));
    } else {
        for (Rise& rise : unshownRises) {
            if (++rise.looks > LOOKS_BEFORE_A_RISE && rise.isOvertaken)
                continue;
            rise.shown.insert(figures.begin(), figures.end());
            if (rise.isAPortalsPrize)
                rise.shown.insert(shownBySummary.begin(), shownBySummary.end());
            if (rise.looks <= LOOKS_BEFORE_A_RISE)
                rise.addFresh(fresh);
        }
    }
    lastPayout = payout;
    // A bonus that a portal led to pays the portal's win with its own, which the portal showed as it was won: what
    // this bonus shows is the rest.
    const double carried = static_cast<double>(asPaid(BonusGamePresenter::portalPayout));
    std::erase_if(unshownRises, [&](const Rise& rise) {
        const double amount = static_cast<double>(rise.amount);
        const double total = static_cast<double>(rise.total);
        const double ownPart = amount - carried;
        // What a payout multiplied whole adds is what it held, which its win already shows: only what it comes to,
        // or new figures that add up to it, show the rise.
        return std::ranges::any_of(rise.shown,
                   [&](double figure) {
                       return addsUpTo({figure}, total) || (!rise.isMultiple && addsUpTo({figure}, amount))
                           || (carried > 0 && ownPart > 0 && addsUpTo({figure}, ownPart));
                   })
            || addsUpTo(rise.fresh, amount) || (carried > 0 && ownPart > 0 && addsUpTo(rise.fresh, ownPart));
    });
    // A rise that the next one has overtaken, and that has not shown in the few seconds since it was paid, never will.
    for (const Rise& rise : unshownRises) {
        if (rise.isOvertaken && rise.looks > LOOKS_BEFORE_A_RISE)
            keep(rise);
    }
    std::erase_if(unshownRises, [](const Rise& rise) { return rise.isOvertaken && rise.looks > LOOKS_BEFORE_A_RISE; });
}

void RevealWatch::lookForAFigureOverTheBet(
    const Rise& rise, double carried, const std::map<std::string, double>& shownByTheBonus)
{
    // A value that the bonus stood before paying it, a wheel's slice or a prize, is what it pays at the bet: one that
    // stood at the amount over the bet, where no value stood at the amount itself, showed a fraction of the win until
    // the summary, however true the summary and the rollup are. A rollup, whose figure moves, stands for no value, and
    // what first shows as the payout rises is the summary's.
    const Held<BonusGameManager> manager = BonusGameManager::instance();
    const double bet = static_cast<double>(std::max<int64_t>(1, manager ? manager->currentMultiplier : 1));
    if (reading == Payout::AsCounted || bet <= 1)
        return;
    // A bonus that a portal led to pays the portal's win with its own: its own part is what its values stand for.
    List<double> values{static_cast<double>(rise.amount), static_cast<double>(rise.total)};
    if (const double ownPart = static_cast<double>(rise.amount) - carried; carried > 0 && ownPart > 0)
        values.push_back(ownPart);
    // A value stands for the rise only while the player still sees it: a row or a floor revealed and cleared away
    // before, whose values the payout has not risen by, shows nothing of a later rise that comes by chance to the bet's
    // multiple of one of them.
    const auto stands = [&](double value) {
        return std::ranges::any_of(standing, [&](const auto& place) {
            const Standing& one = place.second;
            return !one.hasChanged && one.firstLook < looksAtThePayout && one.lastLook >= looksAtThePayout - 1
                && std::abs(one.value - value) <= 0.5;
        });
    };
    // A value that the payout has already risen by showed that rise, as a pick's face shows what it paid: it may
    // equal a later rise over the bet only by chance.
    const auto showedARise = [&](double value) { return risesPaid.contains(static_cast<int64_t>(value)); };
    // A figure that stood at the rise over the bet and shows the rise itself now was multiplied in front of the
    // player, as a pick that a star multiplies is: that is the step that explains the difference.
    const auto isMultipliedOnScreen = [&](double value) {
        return std::ranges::any_of(shownByTheBonus, [&](const auto& shown) {
            const auto stood = standing.find(shown.first);
            return std::abs(shown.second - value) <= 0.5 && stood != standing.end()
                && std::abs(stood->second.value * bet - value) <= 0.5;
        });
    };
    for (const double value : values) {
        if (stands(value) || isMultipliedOnScreen(value))
            return;
    }
    for (const double value : values) {
        if (std::fmod(value, bet) != 0 || !stands(value / bet) || showedARise(value / bet))
            continue;
        // A figure that reads the value as it is paid may yet count up from it by the bet, in front of the player.
        OverTheBet over{.value = value / bet, .paid = rise.amount, .restsOn = values};
        for (const auto& [place, shown] : shownByTheBonus) {
            if (std::abs(shown - over.value) > 0.5)
                continue;
            over.places.push_back(place);
            if (const auto stood = standing.find(place); stood != standing.end() && !stood->second.hasChanged)
                over.faces.push_back(place);
        }
        awaitingCountUps.push_back(std::move(over));
        return;
    }
}

void RevealWatch::lookForACountUpByTheBet(const std::map<std::string, double>& shownByTheBonus)
{
    // A figure that read the value as it was paid, and now rests on what was paid, read so at two looks running,
    // counted up from the one to the other; the bet's multiplier, shown by the bonus, is the step that explains it. In
    // a bonus that shows multipliers of its own, a pick's face that stood at the value and now reads what was paid was
    // itself multiplied in front of the player a moment after its pay, as a running multiplier flies onto a dish: that
    // is the step, though the running multiplier may come by chance to the bet's.
    const Held<BonusGameManager> manager = BonusGameManager::instance();
    const double bet = static_cast<double>(std::max<int64_t>(1, manager ? manager->currentMultiplier : 1));
    if (multipliersShown.empty())
        return;
    const bool isTheBetShown = multipliersShown.contains(bet);
    const auto isNear = [](double one, double other) { return std::abs(one - other) <= 0.5; };
    std::erase_if(awaitingCountUps, [&](const OverTheBet& over) {
        return std::ranges::any_of(isTheBetShown ? over.places : over.faces, [&](const std::string& place) {
            const auto now = shownByTheBonus.find(place);
            const auto before = lastShown.find(place);
            return now != shownByTheBonus.end() && before != lastShown.end() && isNear(now->second, before->second)
                && std::ranges::any_of(over.restsOn, [&](double paid) { return isNear(now->second, paid); });
        });
    });
}

void RevealWatch::keepValuesNotCountedUp()
{
    for (const OverTheBet& over : awaitingCountUps) {
        note("the bonus stood a value of " + std::to_string(static_cast<int64_t>(over.value)) + " before it paid "
                + std::to_string(over.paid) + ",",
            "which is what it pays over the bet", 1);
    }
    awaitingCountUps.clear();
}

void RevealWatch::lookForAWinCountedAtTheSmallestBet(const std::map<std::string, double>& shownByTheBonus)
{
    // A win or a total that counts as the bonus goes shows what the player is paid so far: at a bet above the smallest,
    // one that reads the payout as the bonus counts it, in credits of the smallest bet, shows a fraction of the win
    // beside picks that show what they pay. A place that came to the payout so counted once may be a pick's face or a
    // slice that equals it by chance; one that follows it from one amount to the next is the bonus's win, and so is one
    // that comes to it as it is paid, or after, as a win does and a face, revealed before it pays, does not.
    const int64_t counted = BonusGamePresenter::instance()->currentPayout;
    if (!countedSince || countedSince->first != counted)
        countedSince = std::pair{counted, looksAtThePayout};
    const int64_t multiplier = asPaid(1);
    // A bonus that multiplies its win by the bet as a step the player sees counts at the smallest bet until then.
    if (multiplier <= 1 || counted <= 0 || !isReadingSlices)
        return;
    // A figure that is one of the outcome's amounts at the bet, a row's prize or a pick's face, shows what it pays.
    const double scale = static_cast<double>(CorePickData::scaledToWager(1));
    const double atTheBet = static_cast<double>(multiplier);
    const auto isAPaidAmount = [&](double value) {
        return std::ranges::any_of(held, [&](double number) {
            return std::abs(number * atTheBet - value) <= 0.5 || std::abs(number * scale * atTheBet - value) <= 0.5;
        });
    };
    for (const auto& [place, value] : shownByTheBonus) {
        if (std::abs(value - static_cast<double>(counted)) > 0.5 || isAPaidAmount(value))
            continue;
        std::set<int64_t>& followed = countedShown[place];
        followed.insert(counted);
        const auto since = shownSince.find(place);
        const bool cameWithThePayout = since != shownSince.end() && since->second.second >= countedSince->second
            && !risesPaid.contains(static_cast<int64_t>(value));
        if (followed.size() >= 2 || cameWithThePayout)
            note(place,
                "counts a win of " + std::to_string(counted) + ", credits of the smallest bet, where the bonus pays "
                    + std::to_string(counted * multiplier));
    }
}

void RevealWatch::keepTheBoardsFigures(const std::map<std::string, double>& shownByTheBonus)
{
    const int64_t counted = BonusGamePresenter::instance()->currentPayout;
    const int64_t paidNow = asPaid(counted);
    for (const auto& [place, value] : shownByTheBonus) {
        boardFigures.insert(std::llround(value));
        if (paidNow != counted && addsUpTo({value}, static_cast<double>(paidNow)))
            paidTotalsShown.insert(paidNow);
    }
}

void RevealWatch::lookAtTheSummary()
{
    // Its figures are all in once its buttons show.
    const Ref<BonusSummary> summary = Dialog::findOpenDialogOfType(BonusSummary::DIALOG_TYPE).as<BonusSummary>();
    summaryOpen = summary ? summary->sceneObject() : nullptr;
    if (!summary || summary == summaryRead || !summary->collectButton || !summary->collectButton->isActive())
        return;
    summaryRead = summary;
    const Held<BonusGameManager> manager = BonusGameManager::instance();
    const auto shown = [](const Ref<RichText>& amount) -> std::optional<Figure> {
        if (!amount || !amount->sceneObject()->isActive())
            return std::nullopt;
        return figureOf(amount->plainText());
    };
    // A figure written short reads as near as its digits go.
    const auto reads = [](const Figure& figure, int64_t amount) {
        return figure.isShortened ? addsUpTo({figure.value}, static_cast<double>(amount))
                                  : std::llround(figure.value) == amount;
    };
    const int64_t paidTotal = manager ? manager->finalPayout : 0;
    // Each summary is told of by itself, though every one stands in the same place.
    const std::string place = "The summary of a bonus that pays " + std::to_string(paidTotal);
    const std::optional<Figure> total = shown(summary->finalWinAmount);
    if (!total || !reads(*total, paidTotal)) {
        ScreenWatch::keep(
            place + ",", "shows a total of " + (total ? std::to_string(std::llround(total->value)) : "nothing"));
    }
    const std::optional<Figure> base = shown(summary->baseWinAmount);
    // The free spins' meter stood before the summary at what they won: the total paid, or the base that the summary
    // multiplies in front of the player.
    if (const auto meter = std::exchange(meterRead, std::nullopt);
        meter && meter->first != paidTotal && !(base && reads(*base, meter->first))) {
        ScreenWatch::keep(
            place + ",", "follows a free spins meter that stood at \"" + meter->second + "\" as the summary opened");
    }
    const std::optional<Figure> multiplier = shown(summary->multiplierAmount);
    if (!base || !multiplier || multiplier->kind != Kind::Multiplier || multiplier->value <= 1)
        return;
    const int64_t baseWin = std::llround(base->value);
    const int64_t times = std::llround(multiplier->value);
    const std::string sum = std::to_string(baseWin) + " x " + std::to_string(times) + "X";
    if (paidTotalsShown.contains(baseWin)) {
        ScreenWatch::keep(place, "reveals " + sum + ", its base win a figure that the board showed as paid at the bet");
    } else if (base->isShortened || baseWin * times != paidTotal) {
        ScreenWatch::keep(place, "reveals " + sum + ", which does not come to what is paid");
    } else if (paidTotalsShown.contains(paidTotal) && !boardFigures.contains(baseWin)) {
        ScreenWatch::keep(place,
            "reveals " + sum
                + " where the board showed that total paid and never the base: it multiplies again a win "
                  "already paid at the bet");
    }
}

void RevealWatch::keep(const Rise& rise)
{
    note("the bonus's payout grew by " + std::to_string(rise.amount) + " to " + std::to_string(rise.total) + ",",
        "which no figure on the screen showed as it was paid", 1);
}

void RevealWatch::keepUnshownRises()
{
    // A rise paid at the very end may still show on the bonus's summary; one that has stood unshown for a few seconds
    // never did.
    for (const Rise& rise : unshownRises) {
        if (rise.looks > LOOKS_BEFORE_A_RISE)
            keep(rise);
    }
    keepValuesNotCountedUp();
    multipliersShown.clear();
    unshownRises.clear();
    recentFigures.clear();
    lastShown.clear();
    standing.clear();
    countedShown.clear();
    shownSince.clear();
    countedSince.reset();
    risesPaid.clear();
    lastPayout.reset();
}

} // namespace casino
