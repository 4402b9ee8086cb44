/*
 * Sorts sound names into families by the words in them, and holds each family's name and length. A
 * name is broken into spaced lower-case words, which are tried against an ordered list of rules,
 * with Chime for a name that fits none. The other lookups search one table, by family or by name.
 */
#include "platform/sound/SoundFamily.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <vector>

namespace platform {

namespace {

using enum SoundFamily;

struct FamilyFacts {
    SoundFamily family;
    std::string_view name;
    float seconds;
};

// Each value of SoundFamily needs its row here, because factsOf takes it for granted that the
// search finds one.
constexpr std::array families = std::to_array<FamilyFacts>({
    {Chime, "chime", 0.6f},
    {Click, "click", 0.12f},
    {Tick, "tick", 0.08f},
    {Stop, "stop", 0.25f},
    {Spin, "spin", 0.6f},
    {Whoosh, "whoosh", 0.6f},
    {Impact, "impact", 0.7f},
    {Reveal, "reveal", 0.8f},
    {Miss, "miss", 0.6f},
    {Coin, "coin", 0.6f},
    {Sparkle, "sparkle", 0.8f},
    {Win, "win", 1.2f},
    {Fanfare, "fanfare", 2.0f},
    {Rollup, "rollup", 2.0f},
    {RollupEnd, "rollup_end", 0.9f},
    {Anticipation, "anticipation", 2.5f},
    {Wheel, "wheel", 3.0f},
    {Voice, "voice", 1.0f},
    {Music, "music", 16.0f},
    {CalmMusic, "calm_music", 20.0f},
});

/// A name is of the family when it has one of `cues` and, where given, one of `alsoCues`. A cue matches the start
/// of a word, or only the whole word when it ends in a space.
struct Rule {
    // The family given to a name that fits; several rules may share one, as CalmMusic's two do.
    SoundFamily family;
    std::vector<std::string_view> cues;
    std::vector<std::string_view> alsoCues = {};
};

// The first rule that fits wins, so the telling words come before the common ones.
const std::vector<Rule>& rules()
{
    // Built at the first call and kept. "rollup_end" fits both rollup rules and is a RollupEnd
    // because that one comes first; "wheel_stop" has none of the wheel rule's second cues, so it
    // falls through to Stop. "LobbyLoop" is split into two words and fits the first calm rule,
    // while "lobbyloop" stays one word, in which "loop" starts nothing, and needs the rule of its
    // own.
    static const std::vector<Rule> all{
        {Voice, {"vo ", "voice"}},
        {RollupEnd, {"rollup", "roll up", "rollover"}, {"end", "term", "stop"}},
        {Rollup, {"rollup", "roll up"}},
        {Wheel, {"wheel"}, {"loop", "slow", "decel"}},
        {CalmMusic, {"idle", "prespin", "lobby"}, {"loop", "bg ", "music"}},
        {CalmMusic, {"lobbyloop"}},
        {Music, {"bg ", "music", "reelspin"}},
        {Anticipation, {"anticipat", "drumroll"}},
        {Miss, {"not chosen", "others", "bad ", "miss ", "lose ", "fail", "error", "wrong", "broken", "locked"}},
        {Fanfare, {"fanfare", "bigwin", "big win", "jackpot", "flourish", "level up", "levelup", "celebrat"}},
        {Fanfare, {"summary", "freespinintro", "retrigger", "unlock", "welcome"}},
        {Sparkle, {"pickme", "pick me", "spark", "twinkle", "shimmer", "magic", "glow", "ambien"}},
        {Reveal, {"reveal", "transform", "expand", "flip"}},
        {Stop, {"stop", "slam", "land ", "lands", "landed", "lock ", "thud", "plop", "rollback"}},
        {Tick, {"tick ", "clack", "increment", "count"}},
        {Click, {"click", "button", "press", "select", "picked", "tap ", "menu", "minimenu", "bet ", "autospin"}},
        {Click, {"increasebet", "decreasebet", "maxbet", "submit"}},
        {Win, {"win ", "wins ", "payline", "award", "reward", "prize", "multipl"}},
        {Coin, {"coin", "credit", "collect", "cash", "purchase"}},
        {Impact, {"explo", "hit ", "impact", "smash", "crash", "bomb", "punch", "shot", "stomp", "thunder"}},
        {Whoosh, {"whoosh", "swoosh", "wipe", "transition", "travel", "move", "slide", "fly", "tumble", "throw"}},
        {Spin, {"spin ", "respin "}},
    };
    return all;
}

/// "BonusVOTiger2" becomes " bonus vo tiger ".
std::string spacedWords(std::string_view name)
{
    const auto isUpper = [name](size_t i) { return std::isupper(static_cast<unsigned char>(name[i])) != 0; };
    // Checks the range, unlike isUpper, because it is also asked about the letter after the last.
    const auto isLower = [name](
                             size_t i) { return i < name.size() && std::islower(static_cast<unsigned char>(name[i])); };

    // The spaces at both ends let the first and last words match like those between.
    std::string words = " ";
    for (size_t i = 0; i < name.size(); ++i) {
        const bool isLetter = isUpper(i) || isLower(i);
        // A capital starts a word after a small letter or before one, so a run of capitals stays
        // together up to the last, which goes with the small letters after it.
        const bool startsWord = i > 0 && isUpper(i) && (isLower(i - 1) || isLower(i + 1));
        // Anything but a letter ends a word, and a run of such characters adds one space, so that
        // "big__win" still matches the cue "big win".
        if ((!isLetter || startsWord) && words.back() != ' ')
            words += ' ';
        if (isLetter)
            words += static_cast<char>(std::tolower(name[i]));
    }
    return words + ' ';
}

bool hasCue(const std::string& words, const std::vector<std::string_view>& cues)
{
    // The space put before the cue ties it to the start of a word: "bet " is found in " max bet "
    // but not in " alphabet ".
    return std::ranges::any_of(
        cues, [&words](std::string_view cue) { return words.find(' ' + std::string(cue)) != std::string::npos; });
}

const FamilyFacts& factsOf(SoundFamily family)
{
    return *std::ranges::find(families, family, &FamilyFacts::family);
}

} // namespace

SoundFamily soundFamilyOf(std::string_view soundName)
{
    const std::string words = spacedWords(soundName);
    for (const Rule& rule : rules()) {
        // The two cues may come in either order: "stop_rollup" is a RollupEnd too.
        if (hasCue(words, rule.cues) && (rule.alsoCues.empty() || hasCue(words, rule.alsoCues)))
            return rule.family;
    }
    return Chime;
}

std::string_view soundFamilyName(SoundFamily family)
{
    return factsOf(family).name;
}

// The match is exact, capitals included: "music" is found and "Music" is not.
std::optional<SoundFamily> soundFamilyNamed(std::string_view familyName)
{
    const auto found = std::ranges::find(families, familyName, &FamilyFacts::name);
    return found == families.end() ? std::nullopt : std::optional(found->family);
}

float soundFamilySeconds(SoundFamily family)
{
    return factsOf(family).seconds;
}

} // namespace platform
