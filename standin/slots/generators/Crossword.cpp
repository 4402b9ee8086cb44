/*
 * Plays a bonus in which letters drawn from a pool pay for the words that they complete on a
 * crossword board. The constructor reads the boards, tops up the pool with their letters, prices
 * the words and only then publishes the pay table, which lists those prices. Pricing and play both
 * go through deal(), so the average that expect() reports is measured on the same draws that
 * fill() pays. Words are priced in credits, and expect() converts their mean to bets.
 */
#include "platform/base/Format.h"
#include "standin/core/Dice.h"
#include "standin/slots/Machine.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace standin {

namespace {

constexpr int usualPicks = 8;
// Bounds the redealing, which would otherwise never end for boards whose words all need more
// letters than are picked.
constexpr int mostDealsForAWord = 10000;

/// A word that a board spells from its cell of `at` (row and column from 0), across or down.
struct PlacedWord {
    std::string word;
    // Cell numbers counted from 1. A cell where two words cross is in the list of both.
    List<int> positions;
    /// Relative to the other words until the board is priced, and then in credits.
    double worth = 0;
};

/// One layout of the crossword: its letters, cell by cell, and the words that they spell.
struct Board {
    std::string key;
    // Keyed by cell number, so the pay table lists the cells in ascending order, and a crossing is
    // held once.
    std::map<int, char> letters;
    List<PlacedWord> words;
};

/// A crossword whose player picks tiles, each turning up the next of the server's letters; every word of the board
/// whose letters have all turned up is won. The board's cells are numbered from 1, row by row.
class Crossword : public Bonus {
public:
    explicit Crossword(const GeneratorSetup& setup)
        : Bonus(setup)
        , picks(recipe["picks"].asInt(usualPicks))
        , pool(recipe["letters"].asString())
    {
        for (const DataNode& layout : recipe["boards"].items())
            boards.push_back(boardOf(layout));
        if (boards.empty())
            throw Fault(name + " has no \"boards\"");
        // A letter that a board uses but the recipe's pool lacks is added once, as a word holding
        // it could never be spelt otherwise: "ABC" with a board spelling "CAB" and "BED" becomes
        // "ABC" plus E and D. Letters that the recipe repeats stay repeated.
        for (const Board& board : boards) {
            for (const auto& [position, letter] : board.letters) {
                if (pool.find(letter) == std::string::npos)
                    pool += letter;
            }
        }
        // Checked after the pool is topped up, since deal() takes the first `picks` letters of the
        // shuffled pool and must not run past its end.
        if (static_cast<int>(pool.size()) < picks)
            throw Fault(name + " picks more letters than it has");
        price();
        publish("crossword", payTable());
    }

    void expect(Expectation& expectation, double turns) const override
    {
        expectation.otherReturn += turns * meanWin / static_cast<double>(machine.baseWager());
    }

private:
    // One finished draw. It points into `boards`, so that list must not grow or shrink while a
    // deal is in use.
    struct Deal {
        const Board* board = nullptr;
        std::string letters;
        List<const PlacedWord*> won;
        double win = 0;
    };

    std::string usualTitle() const override { return "Crossword"; }
    std::string usualDescription() const override
    {
        return formatText("Pick {0} letters; every word of the crossword that they spell is paid.", picks);
    }

    Board boardOf(const DataNode& layout) const
    {
        Board board{.key = layout["key"].asString()};
        const int columns = layout["columns"].asInt();
        if (columns <= 0)
            throw Fault(name + "'s board " + board.key + " has no \"columns\"");
        for (const DataNode& entry : layout["words"].items()) {
            PlacedWord placed{.word = entry["word"].asString(), .worth = entry["worth"].asDouble()};
            const int row = entry["at"][0].asInt();
            const int column = entry["at"][1].asInt();
            const bool across = entry["across"].asBool(true);
            // A word without a positive worth weighs as many units as it has letters, so one of
            // five letters is worth 5 before scaling.
            if (placed.worth <= 0)
                placed.worth = static_cast<double>(placed.word.size());
            for (int i = 0; i < static_cast<int>(placed.word.size()); ++i) {
                // With 10 columns, a word at row 2, column 3 starts in cell 2 * 10 + 3 + 1 = 24.
                // Its second letter is in cell 25 going across, or 34 going down.
                const int position = (across ? row : row + i) * columns + (across ? column + i : column) + 1;
                // An occupied cell keeps its letter, and the word crossing there must bring the
                // same one.
                const auto [cell, isNew] = board.letters.try_emplace(position, placed.word[i]);
                if (!isNew && cell->second != placed.word[i])
                    throw Fault(name + "'s words cross on different letters at cell " + std::to_string(position));
                placed.positions.push_back(position);
            }
            board.words.push_back(std::move(placed));
        }
        return board;
    }

    void price()
    {
        // First measures the mean win in relative worths, then scales each word so that the mean
        // meets the average win in credits. If the trials average 6 and the target is 300, a word
        // of worth 5 becomes 250 before rounding.
        const double unpriced = meanWinOverTrials([this](Dice& dice) { return deal(dice).win; });
        const double scale = averageWin() * static_cast<double>(machine.baseWager()) / unpriced;
        for (Board& board : boards) {
            for (PlacedWord& word : board.words)
                word.worth = roundedPrize(word.worth * scale);
        }
        // Measured again because rounding the prizes shifts the mean from its target.
        meanWin = meanWinOverTrials([this](Dice& dice) { return deal(dice).win; });
    }

    DataNode payTable() const
    {
        DataNode table = DataNode::object({{"boards", DataNode::array()}});
        for (const Board& board : boards) {
            DataNode& entry = table["boards"].push(DataNode::object({{"key_name", board.key}}));
            entry["words"] = DataNode::array();
            for (const PlacedWord& word : board.words)
                entry["words"].push(DataNode::object({{"word", word.word}, {"credits", std::llround(word.worth)}}));
            entry["positions"] = DataNode::array();
            for (const auto& [position, letter] : board.letters)
                entry["positions"].push(DataNode::object({{"position", position}, {"letter", std::string(1, letter)}}));
        }
        return table;
    }

    /// Letters drawn from the pool, each once, until they spell at least one word: a crossword that wins nothing
    /// would have nothing to pay.
    Deal deal(Dice& dice) const
    {
        for (int deals = 0; deals < mostDealsForAWord; ++deals) {
            Deal game{.board = &dice.pick(boards)};
            // Each entry of the pool can be drawn once, so a letter that the pool holds twice can
            // turn up twice.
            List<char> letters(pool.begin(), pool.end());
            dice.shuffle(letters);
            game.letters.assign(letters.begin(), letters.begin() + picks);
            for (const PlacedWord& word : game.board->words) {
                // One drawn letter serves every place it has in a word: N and O are enough for
                // "NOON".
                const bool spelt = std::ranges::all_of(
                    word.word, [&](char letter) { return game.letters.find(letter) != std::string::npos; });
                if (spelt) {
                    game.won.push_back(&word);
                    game.win += word.worth;
                }
            }
            // A losing draw is dropped whole, and the next try picks a board afresh as well as
            // letters.
            if (!game.won.empty())
                return game;
        }
        throw Fault(name + " spells no word with " + std::to_string(picks) + " letters");
    }

    void fill(Round& round, BonusResult& result) const override
    {
        const Deal game = deal(round.dice);
        result.credits = std::llround(game.win);
        result.outcome["board"] = game.board->key;
        result.outcome["words"] = DataNode::array();
        for (const PlacedWord* word : game.won)
            result.outcome["words"].push(
                DataNode::object({{"word", word->word}, {"credits", std::llround(word->worth)}}));
        // Listed in the order drawn, including letters that helped no word.
        result.outcome["picks"] = DataNode::array();
        for (const char letter : game.letters)
            result.outcome["picks"].push(std::string(1, letter));
    }

    const int picks;
    std::string pool;
    List<Board> boards;
    double meanWin = 0;
};

} // namespace

REGISTER_GENERATOR(Crossword, "crossword");

} // namespace standin
