// The walk of the pictures that a screen or a machine shows, for the tests that hold what they show to a rule.

#include "tests/content/MachinePictures.h"

#include "core/json/JSON.h"
#include "media/art/SymbolFrame.h"
#include "platform/base/Files.h"
#include "platform/base/Strings.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/Resources.h"
#include "platform/templates/Templates.h"
#include "platform/widgets/Atlas.h"
#include "platform/widgets/Sprite.h"

#include <gtest/gtest.h>

namespace casino {

namespace {

const std::set<std::string> SERIES = {"oz", "wow", "com"};

std::string seriesOf(const std::string& key)
{
    const std::string letters = key.substr(0, key.find_first_of("0123456789"));
    return SERIES.contains(letters) ? letters : key;
}

} // namespace

bool isOneOwner(const std::string& key, const std::string& other)
{
    return seriesOf(key) == seriesOf(other);
}

std::map<std::string, std::string> allTexts()
{
    std::map<std::string, std::string> texts;
    for (const std::string& file : Files::filesBelow(Resources::folder() + "/text")) {
        const DataNode table = DataNode::parse(Files::read(Resources::folder() + "/text/" + file).value_or("{}"));
        for (const auto& [key, value] : table.members())
            texts[key] = value.asString();
    }
    return texts;
}

void addPictures(const Ref<SceneObject>& original, std::set<std::string>& found, const PictureFilter& accept)
{
    const auto shelf = SceneObject::create();
    shelf->setActive(false);
    const Ref<SceneObject> copy = instantiate(original, shelf->transform());
    for (const Ref<Sprite>& sprite : copy->componentsInChildren<Sprite>(Include::Inactive)) {
        if (accept(sprite->spriteName()))
            found.insert(sprite->spriteName());
        if (sprite->atlas) {
            for (const auto& [name, image] : sprite->atlas->sprites) {
                if (accept(image.image))
                    found.insert(image.image);
            }
        }
    }
    for (const Ref<Renderer>& renderer : copy->componentsInChildren<Renderer>(Include::Inactive)) {
        const Shared<Material> material = renderer->sharedMaterial();
        const Shared<Texture> texture = material ? material->mainTexture() : nullptr;
        if (texture && accept(texture->name))
            found.insert(texture->name);
    }
    destroyNow(copy);
}

namespace {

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

} // namespace

void addSheetPictures(const std::string& key, std::set<std::string>& found, const PictureFilter& accept)
{
    const std::optional<std::string> text = Files::read(Resources::folder() + "/sprites/" + key + ".json");
    if (!text)
        return;
    const DataNode sheet = DataNode::parse(*text);
    for (const auto& [name, sprite] : sheet.members()) {
        const std::string image = sprite.isString() ? sprite.asString() : sprite["image"].asString();
        if (accept(image))
            found.insert(image);
    }
}

namespace {

/// The pictures that a template's components name for code to show at play, by a field such as a reveal's
/// `gameEndSpriteName`, or keep in an atlas of their own for the sprites they make, as the curtain bonus's cards: no
/// sprite shows them until the bonus sets its name.
void addSpriteNames(const DataNode& node, std::set<std::string>& found, const PictureFilter& accept)
{
    for (const auto& [name, value] : node.members()) {
        if (name.ends_with("SpriteName") && value.isString() && accept(value.asString()))
            found.insert(value.asString());
        if (name.ends_with("Atlas") && value.isObject()) {
            for (const auto& [sprite, image] : value.members()) {
                const std::string picture = image.isString() ? image.asString() : image["image"].asString();
                if (accept(picture))
                    found.insert(picture);
            }
        }
        addSpriteNames(value, found, accept);
    }
    for (const DataNode& item : node.items())
        addSpriteNames(item, found, accept);
}

/// The templates of their own files that a description's components build at play, each named as "@lobby/cabinet".
std::set<std::string> templatesNamedIn(const std::string& text)
{
    std::set<std::string> named;
    for (size_t at = text.find("\"@"); at != std::string::npos; at = text.find("\"@", at + 1)) {
        const size_t end = text.find('"', at + 2);
        if (end != std::string::npos)
            named.insert(text.substr(at + 2, end - at - 2));
    }
    return named;
}

/// The templates that the file of a template names so.
std::set<std::string> templatesNamedBy(const std::string& name)
{
    return templatesNamedIn(Files::read(Resources::folder() + "/" + name + ".json").value_or(""));
}

/// The pictures of a template as it loads and of what it holds; false, and a failure, where it does not load.
bool addPicturesOfTemplate(const std::string& name, std::set<std::string>& found, const PictureFilter& accept)
{
    const Ref<SceneObject> original = Templates::load(name);
    EXPECT_TRUE(original) << name;
    if (!original)
        return false;
    addPictures(original, found, accept);
    for (const Ref<SceneObject>& held : Templates::heldBy(name))
        addPictures(held, found, accept);
    return true;
}

} // namespace

std::set<std::string> picturesOfScreen(const std::string& name, const PictureFilter& accept)
{
    std::set<std::string> found;
    if (!addPicturesOfTemplate(name, found, accept))
        return found;
    for (const std::string& piece : templatesNamedBy(name)) {
        const Ref<SceneObject> built = Templates::load(piece);
        EXPECT_TRUE(built) << name << " names " << piece;
        if (built)
            addPictures(built, found, accept);
    }
    return found;
}

namespace {

/// Whether the machine builds the template of its folder as it stands, with nothing of its record's laid over it: a
/// game that its record names among its resources, as a second free spins, or a piece that it copies at play by name.
bool isBuiltAsItStands(const std::string& key, const DataNode& record, const std::string& name)
{
    for (const auto& [part, resource] : record.get("resources").members()) {
        if (resource.asString() == name)
            return true;
    }
    for (const std::string& file : Files::filesBelow(Resources::folder() + "/machines/" + key)) {
        if (templatesNamedBy("machines/" + key + "/" + file.substr(0, file.size() - 5)).contains(name))
            return true;
    }
    return false;
}

/// The template as the machine builds it: a scene of its record as it is, and a file of its folder under the record's
/// theme, which every piece of the machine sees, so that a symbol's emoji shows as the machine draws it wherever a
/// symbol picture or an icon shows it, and as the stock emoji wherever a picture names it bare.
Ref<SceneObject> asTheMachineBuildsIt(const std::string& name, bool isOwnFile, const DataNode& theme)
{
    if (!isOwnFile)
        return Templates::load(name);
    DataNode themed = DataNode::object({{"extends", name}});
    themed["share"]["theme"] = theme;
    return Templates::build("themed/" + name, themed);
}

} // namespace

std::set<std::string> picturesOfMachine(const std::string& key, const DataNode& record, const PictureFilter& accept)
{
    std::set<std::string> found;
    const DataNode theme = SymbolFrame::themed(record.get("theme"), key);
    for (const std::string& name : templatesOf(key)) {
        const std::string own = Files::read(Resources::folder() + "/" + name + ".json").value_or("");
        const bool isOwnFile = !own.empty() && !isBuiltAsItStands(key, record, name);
        const Ref<SceneObject> original = asTheMachineBuildsIt(name, isOwnFile, theme);
        if (!original)
            continue;
        // What its components keep to copy at play, such as a bonus's banners or a note over a cell, is no child of
        // the copy: each is walked as one.
        std::set<std::string> shown;
        addPictures(original, shown, accept);
        for (const Ref<SceneObject>& held : Templates::heldBy(isOwnFile ? "themed/" + name : name))
            addPictures(held, shown, accept);
        // A file of pieces that the record lays its own parameters over shows the kit's defaults where the record
        // gives its own: of it, only what the file itself names counts. A scene of the record, and a file that the
        // machine builds as it stands, show what the player sees, the kit's defaults with the rest.
        for (const std::string& picture : shown) {
            if (!isOwnFile || own.find(picture) != std::string::npos)
                found.insert(picture);
        }
        if (!own.empty())
            addSpriteNames(DataNode::parse(own), found, accept);
    }
    // A sheet's sprite shows its picture as it stands, a symbol's emoji too: Doubloon Harbour's wheel turned up a
    // stock anchor beside the drawn anchor of its reels.
    addSheetPictures(key, found, accept);
    return found;
}

std::set<std::string> picturesOfPart(
    const std::string& key, const DataNode& record, const std::string& part, const PictureFilter& accept)
{
    std::set<std::string> found;
    // A record may give the scene of a part a template of its own.
    const std::string name = record["resources"][part].asString("machines/" + key + "/" + part);
    if (!addPicturesOfTemplate(name, found, accept))
        return found;
    // The record's scene, and the files of the machine's folder that it extends, may name pieces that it builds at
    // play and pictures that its components show by name, by their own or by a sprite of the machine's sheet.
    addSheetPictures(key, found, accept);
    List<DataNode> descriptions = {record["scenes"][part]};
    std::set<std::string> extended;
    for (int at = 0; at < descriptions.count(); ++at) {
        const DataNode description = descriptions[at];
        addSpriteNames(description, found, accept);
        std::set<std::string> named = templatesNamedIn(description.toText());
        if (const std::string base = description["extends"].asString(); base.starts_with("machines/" + key + "/"))
            named.insert(base);
        for (const std::string& piece : named) {
            if (!extended.insert(piece).second)
                continue;
            if (const std::optional<std::string> text = Files::read(Resources::folder() + "/" + piece + ".json"))
                descriptions.push_back(DataNode::parse(*text));
            if (piece != description["extends"].asString()) {
                if (const Ref<SceneObject> built = Templates::load(piece))
                    addPictures(built, found, accept);
            }
        }
    }
    return found;
}

List<std::string> bonusPagePictures(const JSON& data)
{
    List<std::string> names;
    for (const Shared<JSON>& bonus : data.getJsonArray("bonus_games_data")) {
        const std::string image = bonus->getString("paytable_image_url", "");
        if (!image.empty())
            names.push_back(split(splitAny(image, "/\\").back(), '.').front());
    }
    return names;
}

} // namespace casino
