/*
 * Times three readers on the same made-up data: the `JSON` class from text, the same class from
 * its binary form, and nlohmann's parser as a yardstick. `globalData` builds the text once and the
 * benchmarks share it. Each hands its input and reader to `measure`, whose loop times the reading
 * alone.
 */
#include "core/json/JSON.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

using namespace casino;

namespace {

JsonFields reelStrip(int number)
{
    const List<std::string> symbols{"M1", "M2", "M3", "M4", "F5", "F6", "F7", "F8", "F9", "WD", "BN"};
    List<std::string> strip;
    // The squares make the order uneven but the same on each run: strip 2 at position 3 gives (14
    // + 9) % 11 = 1, which is "M2".
    for (int i = 0; i < 60; ++i)
        strip.push_back(symbols[(number * 7 + i * i) % symbols.count()]);
    return {{"key_name", formatText("game{0}_strip_{1}", number / 20, number % 20)}, {"symbols", strip}};
}

JsonFields lineWin(int number)
{
    // One row mixes whole numbers, texts, a fraction, a boolean and a null, so the readers meet
    // each kind of value.
    return {{"id", number}, {"symbol", formatText("M{0}", number % 9)}, {"symbol_match_count", 3 + number % 3},
        {"credits", number % 40 * 25}, {"multiplier", 1.5}, {"is_wild_allowed", number % 2 == 0},
        {"bonus_game", nullptr}, {"pay_table", formatText("game{0}_paytable", number / 50)}};
}

JsonFields payline(int number)
{
    return {{"key_name", formatText("line_{0}", number)}, {"positions", List<int>{number % 3, 1, number % 4, 2, 0}}};
}

List<JsonFields> table(int rowCount, JsonFields (*makeRow)(int))
{
    List<JsonFields> rows;
    for (int i = 0; i < rowCount; ++i)
        rows.push_back(makeRow(i));
    return rows;
}

/// About 2.5 MB of tables of small records, with one large table of texts, as in the global data.
const std::string& globalData()
{
    static const std::string text = [] {
        JsonFields texts;
        // The quotes and the line break in each text must be escaped in JSON, which makes the
        // readers undo escapes.
        for (int i = 0; i < 6000; ++i)
            texts.set(formatText("dialog_text_{0}", i), formatText("Spin now to win \"{0:N0}\" credits!\n", i * 997));
        return JSON::createJsonString("",
            JsonFields{{"reel_strips", table(2400, reelStrip)}, {"line_wins", table(7000, lineWin)},
                {"paylines", table(5000, payline)}, {"texts", texts}});
    }();
    return text;
}

template <typename Read>
void measure(benchmark::State& state, const std::string& input, Read read)
{
    for ([[maybe_unused]] auto iteration : state)
        benchmark::DoNotOptimize(read(input));
    // The size of what was read, so the binary benchmark reports its binary's length and not the
    // text's.
    state.counters["inputBytes"] = input.size();
}

void jsonFromText(benchmark::State& state)
{
    measure(state, globalData(), JSON::parse);
}

void jsonFromBinary(benchmark::State& state)
{
    // The conversion is an argument, so it is done before the timed loop begins, and its result
    // lives until `measure` returns.
    measure(state, JSON(globalData()).toBinary(JSON::Format::UTF8, ""), JSON::fromBinary);
}

void jsonReferenceParser(benchmark::State& state)
{
    measure(state, globalData(), [](const std::string& text) { return nlohmann::json::parse(text); });
}

} // namespace

BENCHMARK(jsonFromText)->Unit(benchmark::kMillisecond);
BENCHMARK(jsonFromBinary)->Unit(benchmark::kMillisecond);
BENCHMARK(jsonReferenceParser)->Unit(benchmark::kMillisecond);
