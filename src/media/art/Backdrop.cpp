/*
 * Works out which skies, lights and airs a scene may have, numbers their combinations and scores
 * them against a title. choicesOf narrows the fixed lists by a data table, and Choices turns a
 * number into a look by its remainder for each list. The static looks, lookAt and nameOf build the
 * choices anew on each call, while fitOf takes them ready-made. The order of the lists decides
 * which look a number means, so reordering them changes existing backdrops.
 */
#include "media/art/Backdrop.h"

#include "media/art/Scenery.h"
#include "platform/base/DataNode.h"
#include "platform/base/Strings.h"
#include "platform/storage/Resources.h"

namespace casino {

using namespace platform;

namespace {

/// The first choice whose words begin a word of the title, or nothing.
std::string askedFor(const std::string& title, const DataNode& words)
{
    // Choices are tried in the table's order, so the earlier one wins when a title matches
    // several.
    for (const auto& [choice, list] : words.members()) {
        for (const DataNode& word : list.items()) {
            if (word.isString() && Scenery::titleHas(title, word.asString()))
                return choice;
        }
    }
    return {};
}

Shared<const DataNode> table()
{
    const Shared<const DataNode> data = Resources::data("themes/backdrops");
    // An empty node stands in for a missing table, so callers need no null check.
    return data ? data : makeShared<const DataNode>();
}

/// What of one kind suits the scene, or everything of it if the table names none.
List<std::string> suiting(const std::string& scene, const std::string& kind, const List<std::string>& all)
{
    List<std::string> names;
    // Held in a variable to keep the data alive while the loop walks through it.
    const Shared<const DataNode> choices = table();
    for (const DataNode& name : (*choices)["scenes"][scene][kind].items()) {
        // Names outside the fixed list are dropped; if none is left, the scene gets the whole
        // list.
        if (all.contains(name.asString()))
            names.push_back(name.asString());
    }
    return names.empty() ? all : names;
}

/// The lights that the table lets each sky take; a sky that it does not name takes every light.
std::map<std::string, List<std::string>> lightsOfSkies()
{
    std::map<std::string, List<std::string>> skies;
    const Shared<const DataNode> choices = table();
    for (const auto& [sky, lights] : (*choices)["sky_lights"].members()) {
        // This creates the entry even for an empty list, and such a sky then takes no light at
        // all.
        List<std::string>& taken = skies[sky];
        for (const DataNode& light : lights.items())
            taken.push_back(light.asString());
    }
    return skies;
}

} // namespace

const List<std::string>& Backdrop::skies()
{
    static const List<std::string> names = {"glow", "dusk", "night", "day"};
    return names;
}

const List<std::string>& Backdrop::lights()
{
    static const List<std::string> names = {"rays", "sun", "moon", "beams", "aurora"};
    return names;
}

const List<std::string>& Backdrop::airs()
{
    static const List<std::string> names = {
        "bokeh", "sparkles", "clouds", "birds", "confetti", "snow", "lanterns", "petals", "meteors"};
    return names;
}

Backdrop::Choices Backdrop::choicesOf(const std::string& scene)
{
    return {suiting(scene, "lights", lights()), suiting(scene, "airs", airs()), lightsOfSkies()};
}

int Backdrop::Choices::looks() const
{
    return skies().count() * lights.count() * airs.count();
}

Backdrop::Look Backdrop::Choices::lookAt(int index) const
{
    // Look 7 of an unrestricted scene is day (7 % 4 = 3), moon (7 % 5 = 2) and petals (7 % 9 = 7).
    // All 180 combinations come up because 4, 5 and 9 share no factor. The index must not be
    // negative.
    return {skies()[index % skies().count()], lights[index % lights.count()], airs[index % airs.count()]};
}

bool Backdrop::Choices::suits(int index) const
{
    const Look look = lookAt(index);
    const auto taken = lightsOfSkies.find(look.sky);
    return taken == lightsOfSkies.end() || taken->second.contains(look.light);
}

int Backdrop::looks(const std::string& scene)
{
    return choicesOf(scene).looks();
}

Backdrop::Look Backdrop::lookAt(const std::string& scene, int index)
{
    return choicesOf(scene).lookAt(index);
}

std::string Backdrop::nameOf(const std::string& scene, int look, bool mirrored)
{
    const Look parts = lookAt(scene, look);
    // backdropArt splits this name at its hyphens and expects four or five parts, so a scene's
    // name must not contain one.
    return "backdrops/" + scene + "-" + parts.sky + "-" + parts.light + "-" + parts.air + (mirrored ? "-mirrored" : "");
}

Backdrop::Look Backdrop::askedBy(const DataNode& theme)
{
    const Shared<const DataNode> table = casino::table();
    const std::string title = toLower(theme["title"].asString());
    return {askedFor(title, (*table)["skies"]), askedFor(title, (*table)["lights"]), askedFor(title, (*table)["airs"])};
}

int Backdrop::fitOf(const Look& asked, const Choices& choices, int look)
{
    const auto fits = [](const std::string& wanted, const std::string& has) {
        return !wanted.empty() && wanted == has;
    };
    // The remainders must match those of lookAt. Each match adds one: asked for night and sun with
    // no air, look 6 scores 2.
    return fits(asked.sky, skies()[look % skies().count()])
        + fits(asked.light, choices.lights[look % choices.lights.count()])
        + fits(asked.air, choices.airs[look % choices.airs.count()]);
}

} // namespace casino
