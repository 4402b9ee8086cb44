#include "tests/support/RevealWatch.h"

#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePaytable.h"
#include "bonus/outcomes/CorePickData.h"
#include "core/json/JSON.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/scene/SceneObject.h"
#include "platform/text/RichText.h"
#include "platform/widgets/Label.h"
#include "slots/data/SlotOutcome.h"
#include "slots/games/FreeSpinGame.h"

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

/// Every number written in the text, inside a string or out.
void addNumbersOf(const std::string& text, std::set<double>& numbers)
{
    static const std::regex number(R"([0-9]+(?:\.[0-9]+)?)");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), number); it != std::sregex_iterator(); ++it)
        numbers.insert(std::stod(it->str()));
}

} // namespace

void RevealWatch::lookAtScreen()
{
    const Held<BonusGameManager> manager = BonusGameManager::instance();
    const Shared<SlotOutcome> outcome = BonusGameManager::currentBonusGameOutcome;
    if (!manager || !BonusGameManager::isBonusGameActive() || !outcome || !outcome->getJsonObject()
        || (FreeSpinGame::instance() && FreeSpinGame::instance()->sceneObject()->isActive())) {
        reads.clear();
        heldFor.clear();
        return;
    }
    const std::string written = outcome->getJsonObject()->ToString();
    if (written != heldFor) {
        heldFor = written;
        reads.clear();
        held.clear();
        addNumbersOf(written, held);
        static const std::regex payTable(R"#("bonus_game_pay_table"\s*:\s*"([^"]+)")#");
        for (auto it = std::sregex_iterator(written.begin(), written.end(), payTable); it != std::sregex_iterator();
            ++it) {
            for (const char* type : BonusGamePaytable::PAYTABLE_TYPE_NAMES) {
                if (const Shared<JSON> table = BonusGamePaytable::findPaytable(type, (*it)[1].str()))
                    addNumbersOf(table->ToString(), held);
            }
        }
    }
    const double bet = static_cast<double>(CorePickData::scaledToWager(1));
    const auto isHeld = [&](const Figure& figure) {
        const double tolerance = figure.isShortened ? figure.value * 0.05 : 0.5;
        for (const double number : held) {
            if (std::abs(number - figure.value) <= tolerance
                || (figure.kind == Kind::Credits && std::abs(number * bet - figure.value) <= tolerance))
                return true;
        }
        return false;
    };
    const Ref<SceneObject> bonus = manager->sceneObject();
    const auto judge = [&](const Ref<SceneObject>& object, const std::string& text) {
        if (!object->transform()->isWithin(bonus->transform()))
            return;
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
}

} // namespace casino
