#include "platform/base/DataNode.h"
#include "platform/base/Files.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/Resources.h"
#include "platform/templates/Templates.h"
#include "platform/text/Emoji.h"
#include "platform/widgets/Atlas.h"
#include "platform/widgets/Sprite.h"
#include "tests/support/SceneTest.h"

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

/// Every stock emoji that a copy of the template shows or can switch to, by the picture: its sprites (inactive ones
/// too, which a pick or a reveal turns on), the pictures of their atlases and its renderers' textures.
void addStockPictures(const Ref<SceneObject>& original, std::set<std::string>& found)
{
    const auto shelf = SceneObject::create();
    shelf->setActive(false);
    const Ref<SceneObject> copy = instantiate(original, shelf->transform());
    for (const Ref<Sprite>& sprite : copy->componentsInChildren<Sprite>(Include::Inactive)) {
        if (isStockPicture(sprite->spriteName()))
            found.insert(sprite->spriteName());
        if (sprite->atlas) {
            for (const auto& [name, image] : sprite->atlas->sprites) {
                if (isStockPicture(image.image))
                    found.insert(image.image);
            }
        }
    }
    for (const Ref<Renderer>& renderer : copy->componentsInChildren<Renderer>(Include::Inactive)) {
        const Shared<Material> material = renderer->sharedMaterial();
        const Shared<Texture> texture = material ? material->mainTexture() : nullptr;
        if (texture && isStockPicture(texture->name))
            found.insert(texture->name);
    }
    destroyNow(copy);
}

/// Each template in a machine's folder beside its record: its scenes and the pieces they build at play, such as a
/// firework over a reel or a bonus's board.
List<std::string> templatesOf(const std::string& key)
{
    List<std::string> names;
    for (const std::string& file : Files::filesBelow(Resources::folder() + "/machines/" + key)) {
        if (file.ends_with(".json") && file != "machine.json")
            names.push_back("machines/" + key + "/" + file.substr(0, file.size() - 5));
    }
    const Shared<const DataNode> record = Resources::data("machines/" + key + "/machine");
    for (const auto& [part, className] : record->get("classes").members())
        names.push_back("machines/" + key + "/" + part);
    return names;
}

/// The pictures that a sheet of the machine's own sprites names (`sprites/<key>`), which its code shows by name.
void addStockSprites(const std::string& key, std::set<std::string>& found)
{
    const std::optional<std::string> text = Files::read(Resources::folder() + "/sprites/" + key + ".json");
    if (!text)
        return;
    const DataNode sheet = DataNode::parse(*text);
    for (const auto& [name, sprite] : sheet.members()) {
        if (isStockPicture(sprite["image"].asString()))
            found.insert(sprite["image"].asString());
    }
}

// Every bonus and scene of the machines that the first levels open draws its pictures as the machine draws its
// reels, never a stock emoji beside them: Midnight Manor's cauldron bonus showed a stock book, cat, slime and
// sparkle and its ingredients a test tube, a trophy and a wing; Canyon Blast's fireworks fizzled in stock puffs of
// wind and cloud under a stock sparkle, and its reels blasted in a stock explosion; Carnival Nights' portal, whose
// banners are templates that its base game keeps, hid its bonuses behind a stock gift, slot machine and money bag. The
// pictures still to be drawn are listed by machine, each until it is mended, and the list may hold none that the
// machine no longer shows.
TEST_F(FirstLevelsPictureTest, NoMachineOfTheFirstLevelsShowsAStockPicture)
{
    const std::map<std::string, std::set<std::string>> stillStock = {};
    int machines = 0;
    for (const std::string& key : Files::folderNames(Resources::folder() + "/machines")) {
        const Shared<const DataNode> record = Resources::data("machines/" + key + "/machine");
        ASSERT_TRUE(record) << key;
        if (record->get("lobby")["unlock_level"].asInt(1) > FIRST_LEVELS)
            continue;
        ++machines;
        std::set<std::string> found;
        for (const std::string& name : templatesOf(key)) {
            const Ref<SceneObject> original = Templates::load(name);
            if (!original)
                continue;
            // A piece copied here bare shows the defaults of the kit's templates, which the machine gives its own
            // when it builds the piece: of it, only what its own file names counts.
            // What its components keep to copy at play, such as a bonus's banners or a note over a cell, is no
            // child of the copy: each is walked as one.
            std::set<std::string> shown;
            addStockPictures(original, shown);
            for (const Ref<SceneObject>& held : Templates::heldBy(name))
                addStockPictures(held, shown);
            const std::string own = Files::read(Resources::folder() + "/" + name + ".json").value_or("");
            for (const std::string& picture : shown) {
                if (own.empty() || own.find(picture) != std::string::npos)
                    found.insert(picture);
            }
        }
        addStockSprites(key, found);
        // A piece built from the machine's record shows a symbol's emoji as the machine's drawing of it, which a
        // template copied here without the record cannot.
        for (const auto& [symbol, emoji] : record->get("theme")["symbols"].members()) {
            if (record->get("theme")["symbol_drawings"].has(symbol))
                found.erase(emoji.asString());
        }
        const std::set<std::string> allowed = stillStock.contains(key) ? stillStock.at(key) : std::set<std::string>{};
        for (const std::string& picture : found)
            EXPECT_TRUE(allowed.contains(picture)) << key << " shows the stock " << picture;
        for (const std::string& picture : allowed)
            EXPECT_TRUE(found.contains(picture))
                << key << " no longer shows the stock " << picture << ": take it off the list";
    }
    EXPECT_GT(machines, 40);
}

// The race's themed dialogs, its announcement, map and pick game, draw every picture in the race's own colours: the
// Carnival Dash showed a stock circus tent, gift, money bag, chequered flag, ticket and balloon, and both races a stock
// question mark over a mystery gift's stop and a stock coin beside the next stop's credits. The super streak's
// announcement shows the streak's own three wheels, where three stock Ferris wheels stood, and the dog that sniffs out
// a friend to bring back is drawn in the house's own colours, as are the daily race's chequered flag and trophy, and
// the handshake of the prompt to play with friends.
TEST_F(FirstLevelsPictureTest, TheLiveFeaturesDialogsShowNoStockPicture)
{
    List<std::string> names = {"Templates/Dialogs/Daily Bonus/Super Streak MOTD",
        "Templates/Dialogs/Social/Reactivate Friend Offer", "Templates/Dialogs/Races/Daily Race MOTD",
        "Templates/Dialogs/Races/Daily Race Win", "Templates/Dialogs/Social/Antisocial"};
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

} // namespace
} // namespace casino
