#include "standin/slots/generators/WordGame.h"
#include "standin/slots/Machine.h"

#include <algorithm>
#include <cmath>

namespace standin {

namespace {

constexpr double usualEvery = 6;
constexpr double usualMultipliersEvery = 3;
constexpr int usualSlots = 5;

/// Free spins that spell words on a bar above the reels. Each letter is worth its score; a double or triple letter
/// ("WD2", "WD3") that lands multiplies one letter of the word, a double or triple word ("W2", "W3") all of them, and
/// the play symbol ("SC") pays the word and brings the next. Every special symbol then stands as a wild on its reel.
///
/// The client meets the symbols reel by reel from the left, each reel from the top, and so does this. One play symbol
/// lands at most, since the client pays the spin's one award for each that it sees, and a multiplier only left of it.
class WordGame : public SpinFeature {
public:
    explicit WordGame(const GeneratorSetup& setup)
        : SpinFeature(setup)
    {
        for (int reel = 0; reel < setup.mode->lineSet.shape.reelCount(); ++reel) {
            for (const char* special : WordPrices::specials)
                setup.mode->stripPlan.scatter(special, reel, 1);
        }
    }

    /// What the words pay and the wilds that the specials leave follow from the run, which is played for them.
    void expect(Expectation& expectation, double turns) const override { expectByPlay(expectation, turns); }

    void adjustStops(Spin& spin) const override
    {
        const bool isPlayLanding = comesUp(spin, usualEvery);
        landWordSymbols(spin, isPlayLanding, recipe["multipliers_every"].asDouble(usualMultipliersEvery),
            List<std::string>(std::begin(WordPrices::multipliers), std::end(WordPrices::multipliers)));
    }

    void mutate(Spin& spin) const override
    {
        const WordPrices prices = pricesOf();
        DataNode& run = spin.memory[name];
        DataNode mutation = DataNode::object({{"type", "word_freespin"}});
        if (!run.has("word")) {
            startWord(run, spin.round.dice);
            mutation["letter_scores"] = prices.describeScores();
            mutation["first_word"] = run["word"];
        }
        mutation["letter_multpliers"] = DataNode::array();
        mutation["word_multpliers"] = DataNode::array();

        for (const LandedSpecial& special : takeWordSymbols(spin, machine.symbols.named(recipe["wild"].asString("WD"))))
            apply(spin, run, prices, special.symbol, special.reel, mutation);
        spin.addMutation(mutation);
    }

    std::string symbolRole(const std::string& symbol) const override
    {
        if (symbol == WordPrices::PLAY)
            return "Pays the word on the bar and brings the next.";
        if (symbol == "WD2" || symbol == "WD3")
            return "Multiplies one letter of the word, then stands as a wild.";
        if (symbol == "W2" || symbol == "W3")
            return "Multiplies every letter of the word, then stands as a wild.";
        return {};
    }

    std::string note() const override { return "Letters spell words above the reels, and the play symbol pays them."; }

private:
    WordPrices pricesOf() const
    {
        return WordPrices(machine.baseWager(), recipe["letter_bets"].asDouble(WordPrices::usualLetterBets));
    }

    List<std::string> words() const
    {
        List<std::string> words;
        for (const DataNode& word : recipe["words"].items())
            words.push_back(word.asString());
        if (words.empty())
            words = {"GOLD", "STAR", "LUCK", "WIN", "JOY", "COIN", "GEM", "PRIZE"};
        // The bar shows no more letters than it has slots.
        const int slots = recipe["slots"].asInt(usualSlots);
        std::erase_if(words, [&](const std::string& word) { return static_cast<int>(word.size()) > slots; });
        return words;
    }

    void startWord(DataNode& run, Dice& dice) const
    {
        const std::string word = dice.pick(words());
        run["word"] = word;
        run["letters"] = DataNode::array();
        for (size_t letter = 0; letter < word.size(); ++letter)
            run["letters"].push(1);
        run["factor"] = 1;
    }

    void apply(Spin& spin, DataNode& run, const WordPrices& prices, const std::string& symbol, int reel,
        DataNode& mutation) const
    {
        const std::string word = run["word"].asString();
        if (symbol == WordPrices::PLAY) {
            List<int64_t> letters;
            for (const DataNode& letter : run["letters"].items())
                letters.push_back(letter.asLong());
            const int64_t award = prices.award(word, letters, run["factor"].asLong(1));
            mutation["credits_awarded"] = mutation["credits_awarded"].asLong() + award;
            spin.extraCredits += award;
            startWord(run, spin.round.dice);
            mutation["next_word"] = run["word"];
            if (!mutation.has("first_word"))
                mutation["first_word"] = word;
            return;
        }
        const int64_t multiplier = WordPrices::multiplierOf(symbol);
        if (symbol.starts_with("WD")) {
            const int letter = spin.round.dice.below(static_cast<int>(word.size()));
            run["letters"][letter] = run["letters"][letter].asLong() * multiplier;
            mutation["letter_multpliers"].push(
                DataNode::object({{"letter_index", letter}, {"multiplier", multiplier}, {"reel", reel}}));
        } else {
            run["factor"] = run["factor"].asLong(1) * multiplier;
            mutation["word_multpliers"].push(DataNode::object({{"multiplier", multiplier}, {"reel", reel}}));
        }
    }
};

} // namespace

WordPrices::WordPrices(int64_t baseWager, double letterBets)
    : baseWager(baseWager)
    , letterBets(letterBets)
{
}

int64_t WordPrices::scoreOf(char letter) const
{
    // Common letters are worth one step, rarer ones two, the rarest three.
    static const std::string rare = "BCFGHKMPVWY";
    static const std::string rarest = "JQXZ";
    const int steps = rarest.find(letter) != std::string::npos ? 3 : rare.find(letter) != std::string::npos ? 2 : 1;
    return std::max<int64_t>(std::llround(letterBets * static_cast<double>(baseWager)) * steps, 1);
}

DataNode WordPrices::describeScores() const
{
    DataNode scores = DataNode::object();
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        scores[std::string(1, letter)] = scoreOf(letter);
    return scores;
}

int64_t WordPrices::award(const std::string& word, const List<int64_t>& letterMultipliers, int64_t wordFactor) const
{
    int64_t sum = 0;
    for (int letter = 0; letter < static_cast<int>(word.size()); ++letter)
        sum += scoreOf(word[letter]) * (letterMultipliers.hasIndex(letter) ? letterMultipliers[letter] : 1);
    return sum * wordFactor;
}

bool WordPrices::isSpecial(const std::string& symbol)
{
    return std::ranges::find(specials, symbol) != std::end(specials);
}

int64_t WordPrices::multiplierOf(const std::string& symbol)
{
    return symbol.ends_with('3') ? 3 : symbol.ends_with('2') ? 2 : 1;
}

void landWordSymbols(Spin& spin, bool isPlayLanding, double multipliersEvery, const List<std::string>& multipliers)
{
    const int reels = spin.reelSet->shape.reelCount();
    const List<std::string> specials(std::begin(WordPrices::specials), std::end(WordPrices::specials));
    Dice& dice = spin.round.dice;
    // A multiplier lands left of the play symbol, so that it works on the word that the symbol pays.
    const int playReel = isPlayLanding ? dice.below(reels) : reels;
    const bool isMultiplying = !spin.isQuiet && playReel > 0 && !multipliers.empty() && dice.oneIn(multipliersEvery);
    const int multiplierReel = isMultiplying ? dice.below(playReel) : -1;
    const std::string multiplier = isMultiplying ? dice.pick(multipliers) : std::string();
    for (int reel = 0; reel < reels; ++reel) {
        const std::string shown = reel == playReel ? WordPrices::PLAY : reel == multiplierReel ? multiplier : "";
        spin.reelSet->stopShowingOnly(spin.stops, reel, shown, specials, dice);
    }
}

List<LandedSpecial> takeWordSymbols(Spin& spin, const Symbol* wild)
{
    List<LandedSpecial> landed;
    for (int reel = 0; reel < spin.grid.reelCount(); ++reel) {
        for (int row = spin.grid.rowCount(reel) - 1; row >= 0; --row) {
            const std::string& symbol = spin.landed.at({reel, row}).name;
            if (!WordPrices::isSpecial(symbol))
                continue;
            landed.push_back({symbol, reel});
            spin.grid.set({reel, row}, wild);
        }
    }
    return landed;
}

REGISTER_GENERATOR(WordGame, "word_freespin");

} // namespace standin
