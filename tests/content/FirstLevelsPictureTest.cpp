#include "core/json/JSON.h"
#include "media/art/BonusPicture.h"
#include "media/art/SymbolArt.h"
#include "media/art/SymbolFrame.h"
#include "platform/base/DataNode.h"
#include "platform/base/Files.h"
#include "platform/base/NameWords.h"
#include "platform/base/Strings.h"
#include "platform/render/Texture.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/Resources.h"
#include "platform/templates/Templates.h"
#include "platform/text/Characters.h"
#include "platform/text/Emoji.h"
#include "platform/text/Font.h"
#include "platform/text/InlinePictures.h"
#include "platform/text/Typeface.h"
#include "tests/content/MachinePictures.h"
#include "tests/support/SessionTest.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <set>

namespace casino {
namespace {

using FirstLevelsPictureTest = SceneTest;

/// The highest level whose machines a player of the first levels meets.
constexpr int FIRST_LEVELS = 30;

/// Whether a sprite of this name shows a character of the emoji font, as "🍒" or "❓@256" does.
bool isStockPicture(const std::string& picture)
{
    return platform::Emoji::isSymbol(std::string_view(picture).substr(0, picture.find('@')));
}

/// The stock emoji that a screen or dialog shows, with what it copies at play.
std::set<std::string> stockPicturesOfScreen(const std::string& name)
{
    return picturesOfScreen(name, isStockPicture);
}

/// Every stock emoji that a copy of the template shows or can switch to.
void addStockPictures(const Ref<SceneObject>& original, std::set<std::string>& found)
{
    addPictures(original, found, isStockPicture);
}

/// The stock emoji that a sheet of sprites names.
void addStockSprites(const std::string& sheet, std::set<std::string>& found)
{
    addSheetPictures(sheet, found, isStockPicture);
}

/// Walks every machine whose unlock level passes `accept`, each showing no stock picture. Answers how many machines it
/// walked.
int expectNoStockPictures(const std::function<bool(int)>& accept)
{
    int machines = 0;
    for (const std::string& key : Files::folderNames(Resources::folder() + "/machines")) {
        const Shared<const DataNode> record = Resources::data("machines/" + key + "/machine");
        EXPECT_TRUE(record) << key;
        if (!record || !accept(record->get("lobby")["unlock_level"].asInt(1)))
            continue;
        ++machines;
        for (const std::string& picture : picturesOfMachine(key, *record, isStockPicture))
            ADD_FAILURE() << key << " shows the stock " << picture;
    }
    return machines;
}

// Every bonus and scene of the machines that the first levels open draws its pictures as the machine draws its
// reels, never a stock emoji beside them: Midnight Manor's cauldron bonus showed a stock book, cat, slime and
// sparkle and its ingredients a test tube, a trophy and a wing; Canyon Blast's fireworks fizzled in stock puffs of
// wind and cloud under a stock sparkle, and its reels blasted in a stock explosion; Carnival Nights' portal, whose
// banners are templates that its base game keeps, hid its bonuses behind a stock gift, slot machine and money bag.
TEST_F(FirstLevelsPictureTest, NoMachineOfTheFirstLevelsShowsAStockPicture)
{
    const int machines = expectNoStockPictures([](int level) { return level <= FIRST_LEVELS; });
    EXPECT_GT(machines, 40);
}

// The machines that later levels open draw theirs too. Cubicle Comedy's Sunday Funnies showed a stock smiling,
// kissing and winking face, a kiss and stock heroes, villains and pets on its strips, and its Raise Wheel a stock
// pointing finger and money face; the Emerald Curtain's cards, which its bonus keeps in an atlas of its own, a stock
// playing card, heart, scroll, medal, slipper and witch.
TEST_F(FirstLevelsPictureTest, TheLaterMachinesShowNoStockPicture)
{
    const int machines = expectNoStockPictures([](int level) { return level > FIRST_LEVELS; });
    EXPECT_GT(machines, 100);
}

// The race's themed dialogs, its announcement, map and pick game, draw every picture in the race's own colours: the
// Carnival Dash showed a stock circus tent, gift, money bag, chequered flag, ticket and balloon, and both races a stock
// question mark over a mystery gift's stop and a stock coin beside the next stop's credits. The super streak's
// announcement shows the streak's own three wheels, where three stock Ferris wheels stood, and the dog that sniffs out
// a friend to bring back is drawn in the house's own colours, as are the daily race's chequered flag and trophy, and
// the handshake of the prompt to play with friends. The daily bonus's collect dialog marks the days collected, the
// level's share, the VIP's and the streak's with drawings of its own, where a stock tick, star, diamond and flame
// stood. The path to riches' boulevard is drawn by night in its navy and gold, its Ferris wheel, towers, moon,
// lanterns, the player's pin and the locked stops among them, and the charms', tournaments' and challenges' dialogs
// show the house's clover, gift, medals, crown, trophy and stopwatch, where stock ones stood. The Sweet Surprize's
// lobby marks the machine picked with a drawn tick, and its gift on the picked tile and the spin panel is drawn too.
// The subscription's notes that its robot collected the daily bonus, or that a purchase fed a jackpot, showed a stock
// robot and money bag.
TEST_F(FirstLevelsPictureTest, TheLiveFeaturesDialogsShowNoStockPicture)
{
    List<std::string> names = {"Templates/Dialogs/Daily Bonus/Super Streak MOTD",
        "Templates/Dialogs/Social/Reactivate Friend Offer", "Templates/Dialogs/Races/Daily Race MOTD",
        "Templates/Dialogs/Races/Daily Race Win", "Templates/Dialogs/Social/Antisocial",
        "Templates/Dialogs/Daily Bonus/Collect Bonus", "overlay/tournament_strip",
        "Templates/Toasters/Auto Collect Toaster", "Templates/Toasters/Buy Credits Progressive Toaster"};
    for (const char* dialog : {"Boulevard/Game Board", "Boulevard/MOTD", "Boulevard/Board Node",
             "Boulevard/Board Panel", "Boulevard/Challenge Progress", "Challenge Over", "Final Wheel", "You Won"})
        names.push_back(std::string("Templates/Dialogs/Path To Riches/") + dialog);
    for (const char* dialog :
        {"Charms/Charm Won", "Charms/Charm Info", "Charms/Charm Reward", "Charms/Charm Update",
            "Tournaments/Tournament Won", "Tournaments/Tournament Ended", "Tournaments/Tournaments Rules",
            "Tournaments/Tournaments MOTD", "Campaigns/Daily Challenge Credit Grant Base",
            "Campaigns/Daily Challenge Over", "Campaigns/LTL Intro", "Campaigns/LTL Progress", "Campaigns/LTL Complete",
            "Campaigns/LTL Over", "Campaigns/Robust Challenges Ended", "Daily Bonus/Reduced Time Base",
            "Daily Bonus/Super Streak", "Campaigns/Robust Challenges MOTD", "Campaigns/Robust Challenges Complete"})
        names.push_back(std::string("Templates/Dialogs/") + dialog);
    for (const char* piece : {"LikelyToLapse Lobby Select Info", "LikelyToLapse Lobby Machine Select",
             "LikelyToLapse Lobby Progress Icon", "Likely To Lapse SpinPanel Icon"})
        names.push_back(std::string("Features/LikelyToLapse/Templates/") + piece);
    for (const char* theme : {"Vault", "Carnival"}) {
        for (const char* dialog : {"Announcement", "Map", "Game"})
            names.push_back(std::string("Templates/Dialogs/Race To Riches/") + dialog + " " + theme);
    }
    for (const std::string& name : names) {
        const Ref<SceneObject> original = Templates::load(name);
        ASSERT_TRUE(original) << name;
        std::set<std::string> found;
        addStockPictures(original, found);
        for (const std::string& picture : found)
            ADD_FAILURE() << name << " shows the stock " << picture;
    }
}

// The first screens a player meets draw their pictures in the house's style: the login screen's logo showed a stock
// crown, cherries, diamond and clover, and its offer a stock gift, two people and a phone; the lobby's bar a stock
// hugging face, gift, film clapper and flame, its locked tiles a stock padlock, the VIP room's early-access machine a
// stock chain and lock, and the list of friends a stock love letter. The buy page's packages showed a stock coin, money
// bags, diamond, crown and trophy, its perks a stock stopwatch, star and medal, and the offer after a purchase a stock
// Ferris wheel. The Emerald Road's lobby ticked each goal met and each machine finished with a stock tick, and showed
// its jackpot under a stock trophy. The tiles, packages and panels that each lays out at play are walked with it.
TEST_F(FirstLevelsPictureTest, TheLoginScreenTheLobbyAndTheBuyPageShowNoStockPicture)
{
    for (const char* name :
        {"Templates/WidgetRoot/Login Panel", "Templates/WidgetRoot/Loading Panel", "Templates/Lobby/Lobby Main Panel",
            "Templates/Lobby/Lobby VIP Panel", "Templates/Dialogs/Buy Page/Buy Credits JXT",
            "Templates/Dialogs/Buy Page/Need Credits JXT", "Templates/Dialogs/Buy Page/Need Credits Three JXT",
            "Templates/Dialogs/Buy Page/Sale JXT", "Templates/Dialogs/Buy Page/Happy Hour Sale JXT",
            "Templates/Dialogs/Buy Page/Comeback Sale JXT", "Templates/Dialogs/Buy Page/Buy Page Perk",
            "Templates/Dialogs/Generic Dialog", "Templates/Dialogs/Purchases/Buy Credits Confirm",
            "Templates/Dialogs/Purchases/Buy Credits Confirm New", "Templates/Dialogs/Purchases/Buy Credits Multiplier",
            "Templates/Dialogs/Purchases/Buy Credits Twice", "Templates/Dialogs/Purchases/Buy Credits Progressive Win",
            "Templates/Dialogs/Rainy Day/Rainy Day Buy Confirm", "Features/Land of Oz/Lobby Templates/Lobby VOZ Panel",
            "Features/Land of Oz/Lobby Templates/Lobby Option VOZ",
            "Features/Land of Oz/Lobby Templates/Lobby Option VOZ Jackpot",
            "Features/Land of Oz/Lobby Templates/Lobby Option VOZ Portal"}) {
        for (const std::string& picture : stockPicturesOfScreen(name))
            ADD_FAILURE() << name << " shows the stock " << picture;
    }
}

// Every dialog of the game's list of dialogs, with the rows, tiles and panels that it lays out at play, draws its
// pictures in the house's style: the friend selector that sends free credits ticked each friend picked with a stock
// tick, the prompts rang a stock bell, the locked machines and bets showed a stock padlock, the settings a stock note,
// speaker, battery and smiling guest, the rainy-day fund a stock jar and clouds, and the secret wheel a stock crystal
// ball, cake and lightning. The VIP dialogs showed a stock crown, tick, cross, hourglass, phone, envelope and link, the
// subscription a stock robot, money bag and flames, the love week stock hearts and a red triangle for its pointer, and
// the Emerald Road's goals a stock key, rainbow and trophy.
TEST_F(FirstLevelsPictureTest, EveryDialogShowsNoStockPicture)
{
    std::set<std::string> walked;
    for (const std::string& file : Files::filesBelow(Resources::folder() + "/dialogs")) {
        const DataNode table = DataNode::parse(Files::read(Resources::folder() + "/dialogs/" + file).value());
        for (const DataNode& row : table["dialog_types"].items()) {
            // A themed dialog's template names its theme's folder, as the sample opens it.
            std::string name = "Templates/Dialogs/" + row["template"].asString();
            if (const size_t theme = name.find("{0}"); theme != std::string::npos)
                name.replace(theme, 3, row["sample"]["THEME"].asString());
            if (!walked.insert(name).second)
                continue;
            for (const std::string& picture : stockPicturesOfScreen(name))
                ADD_FAILURE() << name << " shows the stock " << picture;
        }
    }
    EXPECT_GT(walked.size(), 100u);
}

// The bars that every machine shows on every spin draw their pictures in the house's style, with every button, state
// and piece that they can switch to or copy at play, as the machine's overlay builds them: the top bar's home, special
// offer, club pass and path to riches buttons and the finger that points out the club showed stock ones, the spin
// panel's pay table button a stock book, and the jackpot panel a stock trophy, padlock, gift, wheel and candy. The
// spin panel is named by the overlay rather than held by it, and is walked beside it; so are the other edition's bars.
// The toasts that slide in over any machine draw theirs too: a jackpot taken by another player showed a stock
// star-struck face over the winner's picture, where the guest's default picture now stands until theirs arrives.
TEST_F(FirstLevelsPictureTest, TheMachinesBarsShowNoStockPicture)
{
    for (const char* name :
        {"Templates/Overlay/Overlay Panel", "Templates/Overlay/Spin Panel", "Templates/Overlay/Overlay Panel MVL",
            "Templates/Overlay/Spin Panel MVL", "Templates/WidgetRoot/Toaster Panel",
            "Templates/Toasters/Generic Toaster", "Templates/Toasters/Progressive Notification Toaster Small",
            "Templates/Toasters/Progressive Notification Toaster Small MVL",
            "Templates/Toasters/VIP Progressive Toaster", "Templates/Toasters/Giant Progressive Toaster"}) {
        for (const std::string& picture : stockPicturesOfScreen(name))
            ADD_FAILURE() << name << " shows the stock " << picture;
    }
}

// The path to riches, the charms, the campaigns and the tournaments show their challenges, rewards, charms and ranks
// by the names of their sheets' sprites, which every one of their dialogs and panels shares: each is a drawing of the
// house's, where the sheets held a stock slot machine, gift, star, crown, clover and medals.
TEST_F(FirstLevelsPictureTest, TheLiveFeaturesSheetsNameNoStockPicture)
{
    for (const char* sheet : {"path_to_riches", "charms", "campaigns", "tournaments", "daily_bonus", "super_streak",
             "race_to_riches", "friends"}) {
        ASSERT_TRUE(Files::read(Resources::folder() + "/sprites/" + sheet + ".json")) << sheet;
        std::set<std::string> found;
        addStockSprites(sheet, found);
        for (const std::string& picture : found)
            ADD_FAILURE() << "the sheet " << sheet << " names the stock " << picture;
    }
}

using PayTablePicturesTest = SessionTest;

/// The words of a machine's pay table pages, as its data file gives them: each bonus's title and description, each
/// special symbol's name and description, and the lines of the base game's features.
std::set<std::string> payTableWordsOf(const JSON& file)
{
    std::set<std::string> words;
    for (const std::string& line : file.getStringArray("paytable_features"))
        words.insert(line);
    for (const Shared<JSON>& bonus : file.getJsonArray("bonus_games_data")) {
        words.insert(bonus->getString("name", ""));
        words.insert(bonus->getString("paytable_description", ""));
    }
    for (const Shared<JSON>& symbol : file.getJsonArray("symbols")) {
        if (symbol->getBool("is_paytable_special")) {
            words.insert(symbol->getString("name", ""));
            words.insert(symbol->getString("description", ""));
        }
    }
    return words;
}

/// The emoji that a text writes, each once.
std::set<std::string> emojiOf(std::string_view text)
{
    std::set<std::string> found;
    while (!text.empty()) {
        const std::string_view character = platform::Characters::first(text);
        if (platform::Characters::isEmoji(character))
            found.insert(std::string(character));
        text.remove_prefix(character.size());
    }
    return found;
}

/// Whether a drawing's file name, read as words, is no name that a person would give its symbol: it tells where the
/// picture lies ("lotus above") or carries a file's mark, a lone letter or a number ("b tile").
bool isFileNameOnly(const List<std::string>& words)
{
    static const std::set<std::string> placings = {
        "above", "below", "behind", "left", "right", "front", "back", "side", "alt", "copy"};
    return std::ranges::any_of(words, [](const std::string& word) {
        return placings.contains(word) || word.size() == 1
            || std::ranges::any_of(word, [](char c) { return c >= '0' && c <= '9'; });
    });
}

/// The characters of a text that the pages' font draws with none of its typefaces, the emoji font's included, and
/// so as an empty box. Joiners and variation selectors shape the characters beside them and need no glyph.
List<std::string> undrawnCharactersOf(std::string_view text)
{
    const Shared<platform::Font> font = platform::Font::find("body");
    List<std::string> undrawn;
    while (!text.empty()) {
        const std::string_view character = platform::Characters::first(text);
        text.remove_prefix(character.size());
        const char32_t codePoint = platform::Characters::firstCodePoint(character);
        if (codePoint < 0x20 || codePoint == 0x200D || (codePoint >= 0xFE00 && codePoint <= 0xFE0F))
            continue;
        if (!font->glyph(character).typeface.provides(codePoint) && !undrawn.contains(std::string(character)))
            undrawn.emplace_back(character);
    }
    return undrawn;
}

/// What in the words of a machine's pay table reads as no person wrote it, against the machine's theme: an emoji that
/// the machine draws no symbol of, which the page would show as the stock emoji beside its drawn reels; a sentence
/// that opens with pictures and a colon, as a legend does, in place of naming them in the sentence ("🎆: Whole reels
/// can turn into it."); a symbol named by its drawing's file name where that is no name ("lotus above"); a picture
/// right after the words that name its symbol, which at the text's height reads as a stray mark ("The cupid's bow )
/// turns wild"); and a character that the page's font cannot draw.
List<std::string> payTableWordFaults(const std::string& key, const DataNode& theme, const std::set<std::string>& texts)
{
    constexpr float TEXT_HEIGHT = 48;
    const Shared<const platform::InlinePictures> drawings =
        SymbolArt::inlinePicturesOf(SymbolFrame::themed(theme, key));
    const NameWords drawingWords(Resources::data("server/drawing_names")->get("settings").get("drawing_names"));
    List<std::string> fileNames;
    std::map<std::string, List<std::string>> namesOfPicture;
    for (const auto& [symbol, drawing] : theme["symbol_drawings"].members()) {
        const std::string path = drawing.asString();
        const List<std::string> words = split(path.substr(path.rfind('/') + 1), '_');
        if (isFileNameOnly(words))
            fileNames.push_back(join(words, " "));
        namesOfPicture[theme["symbols"][symbol].asString()].push_back(
            drawingWords.wordsOf(path.substr(path.rfind('/') + 1)));
    }
    List<std::string> faults;
    for (const std::string& words : texts) {
        for (const std::string& emoji : emojiOf(words)) {
            if (!drawings || !drawings->pictureOf(emoji, TEXT_HEIGHT))
                faults.push_back("the stock " + emoji + ", which it draws no symbol of: " + words);
        }
        for (const auto& [picture, names] : namesOfPicture) {
            for (size_t at = words.find(picture); !picture.empty() && at != std::string::npos;
                at = words.find(picture, at + 1)) {
                const std::string before = toLower(words.substr(0, at));
                if (std::ranges::any_of(names, [&](const std::string& name) {
                        return !name.empty() && before.ends_with(toLower(name) + " ");
                    }))
                    faults.push_back("the picture " + picture + " after the words that name it: " + words);
            }
        }
        for (const std::string& character : undrawnCharactersOf(words))
            faults.push_back("the character " + character + ", which its font cannot draw: " + words);
        for (size_t start = 0; start < words.size();) {
            const size_t end = words.find(". ", start);
            const std::string sentence = words.substr(start, end == std::string::npos ? end : end + 1 - start);
            const std::string opening = sentence.substr(0, sentence.find(':'));
            if (sentence.find(':') != std::string::npos && !emojiOf(opening).empty()
                && std::ranges::none_of(opening, [](char c) { return std::isalnum(static_cast<unsigned char>(c)); }))
                faults.push_back("pictures as a legend: " + sentence);
            start = end == std::string::npos ? words.size() : end + 2;
        }
        for (const std::string& name : fileNames) {
            if (containsText(toLower(words), name))
                faults.push_back("the file name \"" + name + "\": " + words);
        }
    }
    return faults;
}

// What the check below finds, on a small theme: a lotus drawn from a file named for where it lies, a hibiscus drawn
// and a shell that is not.
TEST(PayTableWordsTest, WordsThatNoPersonWroteAreFound)
{
    const DataNode theme = DataNode::object({
        {"symbols", DataNode::object({{"M1", "\U0001FAB7"}, {"M2", "\U0001F33A"}, {"M3", "\U0001F41A"}})},
        {"symbol_drawings",
            DataNode::object({{"M1", "art/lis01/symbols/lotus_above"}, {"M2", "art/lis01/symbols/pink_hibiscus"}})},
    });
    struct Case {
        const char* words;
        const char* fault;
    };
    for (const Case& told : std::initializer_list<Case>{
             {"Collect one each of \U0001FAB7 and \U0001F33A to win the Lotus Pads.", ""},
             {"Play 8 free spins. Whole reels can turn into \U0001F33A.", ""},
             {"Pick a pink hibiscus for a prize.", ""},
             {"Whole reels can turn into \U0001F41A.", "the stock \U0001F41A"},
             {"Play 8 free spins. \U0001F33A: Whole reels can turn into it.", "pictures as a legend"},
             {"\U0001FAB7 \U0001F33A: Collect one of each.", "pictures as a legend"},
             {"Lotus above and pink hibiscus: Collect one of each.", "the file name \"lotus above\""},
             {"The pink hibiscus \U0001F33A turns wild where it lands.", "the picture \U0001F33A after the words"},
             {"The pink hibiscus turns wild where it lands, and so does \U0001F33A.", ""},
             {"Pick a pink hibiscus \u6F22 for a prize.", "the character \u6F22"},
         }) {
        const List<std::string> faults = payTableWordFaults("lis01", theme, {told.words});
        if (std::string_view(told.fault).empty()) {
            EXPECT_TRUE(faults.empty()) << told.words << ": " << join(faults, "; ");
        } else {
            ASSERT_EQ(faults.count(), 1) << told.words << ": " << join(faults, "; ");
            EXPECT_TRUE(faults.front().starts_with(told.fault)) << faults.front();
        }
    }
}

// Every machine's pay table pages show its own pictures, never a stock emoji beside its drawn reels: where their
// words name a symbol by its picture, the machine draws that symbol there as its reels do, at the text's height, and
// they name nothing else by a picture; and the pages themselves draw theirs. The jackpots', the sweet surprise's and
// the secret wheel's page showed a stock money bag, cupcake and Ferris wheel. The words read as a person wrote them:
// Fiesta Fireworks' free spins opened with "🎆:" as a legend does, and names read off the drawings' files gave Lotus
// Lagoon a "lotus above". A symbol named in words has no picture after them: Cupid's Quiver drew its bow as a ")"
// there.
TEST_F(PayTablePicturesTest, EveryMachinesPayTablePagesShowItsOwnDrawingsAndNoStockEmoji)
{
    int machines = 0;
    for (const std::string& key : Files::folderNames(Resources::folder() + "/machines")) {
        const Shared<JSON> file = request(server.url() + "/games/" + key + "_data.dat");
        ASSERT_TRUE(file) << key;
        ++machines;
        const Shared<const DataNode> record = Resources::data("machines/" + key + "/machine");
        ASSERT_TRUE(record) << key;
        for (const std::string& fault : payTableWordFaults(key, record->get("theme"), payTableWordsOf(*file)))
            ADD_FAILURE() << key << "'s pay table writes " << fault;
    }
    EXPECT_GT(machines, 200);

    const std::string pages = "Templates/Dialogs/Paytables/Game Pages/common";
    int walked = 0;
    for (const std::string& page : Files::filesBelow(Resources::folder() + "/" + pages)) {
        if (!page.ends_with(".json"))
            continue;
        ++walked;
        const std::string name = pages + "/" + page.substr(0, page.size() - 5);
        for (const std::string& picture : stockPicturesOfScreen(name))
            ADD_FAILURE() << name << " shows the stock " << picture;
    }
    EXPECT_GE(walked, 5);
}

// The picture on each bonus's page that a machine serves is painted of the machine's own drawings and the kit's,
// never of a stock emoji: where a theme lacks the symbol that a picture stands in the middle, the painter gave a
// stock gift, bell, clover, star or crown in its place.
TEST_F(PayTablePicturesTest, EveryBonusPagesPictureIsPaintedOfDrawingsOnly)
{
    int pictures = 0;
    for (const std::string& key : Files::folderNames(Resources::folder() + "/machines")) {
        const Shared<JSON> file = request(server.url() + "/games/" + key + "_data.dat");
        ASSERT_TRUE(file) << key;
        for (const std::string& name : bonusPagePictures(*file)) {
            const List<std::string> pieces = BonusPicture::piecesOf(key, name);
            pictures += pieces.empty() ? 0 : 1;
            for (const std::string& piece : pieces)
                EXPECT_FALSE(isStockPicture(piece)) << key << "'s page of " << name << " paints the stock " << piece;
        }
    }
    EXPECT_GT(pictures, 200);
}

} // namespace
} // namespace casino
