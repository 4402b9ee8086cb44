#include "platform/base/Encoding.h"
#include "platform/base/Files.h"
#include "platform/storage/Resources.h"
#include "tests/fuzz/targets/FuzzTarget.h"
#include "tests/support/SceneTest.h"

#include <cstdlib>
#include <random>

namespace casino {

namespace {

/// Without the fuzz preset's coverage, the brief run mutates the corpus blindly; this many inputs for each reader.
constexpr int defaultMutations = 1500;
constexpr size_t longestInput = 4096;

/// Pieces of the readers' syntax, which blind byte changes would seldom make.
const List<std::string> tokens = {"{", "}", "[", "]", "\"", ":", ",", "\\u", "\\ud800", "1e999", "-0", "null", "true",
    "<b>", "</b>", "<color=#", "<size=", "[-]", "[ff0000]", "?", "/", "//", "%", "&", "=", std::string(1, '\0'), "\xff",
    "\xc3", "c", "9223372036854775808", "\n", "extends", "repeat", "components", "children"};

/// Each reader's corpus holds the seeds that the fuzzer starts from and every input that once found a fault in it.
std::string corpusFolder(const std::string& target)
{
    return Files::joinPath(Files::joinPath(Files::folderOf(Resources::folder()), "fuzz-corpus"), target);
}

/// A few random edits of one input, or of two spliced together: the blind half of what libFuzzer does.
class Mutator {
public:
    Mutator(List<std::string> seeds, uint64_t seed)
        : seeds(std::move(seeds))
        , dice(seed)
    {
    }

    std::string next()
    {
        std::string input = pick();
        for (int edits = 1 + below(4); edits > 0; --edits)
            edit(input);
        if (input.size() > longestInput)
            input.resize(longestInput);
        return input;
    }

private:
    int below(size_t bound) { return bound ? static_cast<int>(dice() % bound) : 0; }
    const std::string& pick() { return seeds[below(seeds.count())]; }

    void edit(std::string& input)
    {
        const size_t place = below(input.size() + 1);
        switch (below(7)) {
        case 0:
            if (!input.empty())
                input[place % input.size()] ^= static_cast<char>(1 << below(8));
            break;
        case 1:
            input.insert(place, 1, static_cast<char>(below(256)));
            break;
        case 2:
            input.erase(place, below(8) + 1);
            break;
        case 3:
            input.insert(place, tokens[below(tokens.count())]);
            break;
        case 4:
            input.insert(place, input.substr(below(input.size() + 1), below(32)));
            break;
        case 5: {
            const std::string& other = pick();
            input = input.substr(0, place) + other.substr(below(other.size() + 1));
            break;
        }
        default:
            input.resize(place);
            break;
        }
    }

    List<std::string> seeds;
    std::mt19937_64 dice;
};

/// The same seed for a reader on every machine, unlike std::hash.
uint64_t seedOf(std::string_view name)
{
    uint64_t hash = 1469598103934665603ULL;
    for (const char c : name)
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    return hash;
}

int mutationsAsked()
{
    const char* asked = std::getenv("CASINO_FUZZ_MUTATIONS");
    return asked ? std::atoi(asked) : defaultMutations;
}

class FuzzCorpusTest : public SceneTest, public testing::WithParamInterface<std::string> {
public:
    FuzzCorpusTest()
    {
        // The inputs are meant to be refused, and refusing one logs it.
        allowError("");
    }

    const fuzz::FuzzTarget& target() const { return *fuzz::findFuzzTarget(GetParam()); }

    List<std::string> corpus() const
    {
        List<std::string> inputs;
        for (const std::string& name : Files::fileNames(corpusFolder(GetParam())))
            inputs.push_back(Files::read(Files::joinPath(corpusFolder(GetParam()), name)).value());
        return inputs;
    }
};

TEST_P(FuzzCorpusTest, ReadsEachInputOfItsCorpusWithoutFault)
{
    const List<std::string> names = Files::fileNames(corpusFolder(GetParam()));
    ASSERT_FALSE(names.empty()) << "no corpus to start from";
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        target().run(Files::read(Files::joinPath(corpusFolder(GetParam()), name)).value());
    }
}

TEST_P(FuzzCorpusTest, ReadsSeededMutationsOfItsCorpusWithoutFault)
{
    Mutator mutator(corpus(), seedOf(GetParam()));
    for (int i = 0; i < mutationsAsked(); ++i) {
        const std::string input = mutator.next();
        // A fault aborts, and the input is then the last one printed here.
        if (std::getenv("CASINO_FUZZ_VERBOSE"))
            std::fprintf(stderr, "input %d: %s\n", i, toBase64(input).c_str());
        target().run(input);
    }
}

List<std::string> targetNames()
{
    List<std::string> names;
    for (const fuzz::FuzzTarget& target : fuzz::fuzzTargets())
        names.push_back(target.name);
    return names;
}

INSTANTIATE_TEST_SUITE_P(
    Readers, FuzzCorpusTest, testing::ValuesIn(targetNames()), [](const auto& info) { return info.param; });

} // namespace
} // namespace casino
