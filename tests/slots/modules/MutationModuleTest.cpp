/*
 * Prepares the machine, symbols, sounds and mutations that tests of mutation modules share. A test
 * builds its reels first, then lands a spin with the mutations it wants, and runs a module's
 * routine to its end. Played sounds are told apart by marker names, which timesPlayed() counts.
 */
#include "tests/slots/modules/MutationModuleTest.h"

#include "media/audio/AudioInfo.h"
#include "platform/render/Texture.h"
#include "platform/sound/Sounds.h"
#include "slots/engine/symbols/SymbolInfo.h"

#include <algorithm>

namespace casino {

void MutationModuleTest::SetUp()
{
    game->mutationManager = makeShared<MutationManager>(false);
    for (const char* name : {"BL", "WD-3A", "M2-3A", "WD1-4A", "W2"}) {
        const auto info = makeShared<SymbolInfo>();
        info->name = name;
        info->baseTexture = Texture::find("art/star");
        game->symbolTemplates.push_back(info);
    }
}

void MutationModuleTest::addSymbolTemplates(const List<std::string>& names)
{
    for (const std::string& name : names) {
        const auto info = makeShared<SymbolInfo>();
        info->name = name;
        info->baseTexture = Texture::find("art/burst");
        game->symbolTemplates.push_back(info);
    }
}

// Turns a pair such as ("key", "mark") into an audio row named "mark" and a sound map entry "key":
// "mark". The rows share one audio asset, so only the names differ. They are registered before the
// game starts with the map that refers to them.
void MutationModuleTest::loadMarkerSounds(const List<std::pair<std::string, std::string>>& keysToMarkers)
{
    instantiate(Templates::load("kit/audio"));
    frames(6);
    std::string rows;
    std::string soundMap;
    for (const auto& [key, marker] : keysToMarkers) {
        rows += (rows.empty() ? "" : ",") + std::string(R"({"asset_index_key": "fanfare", "key_name": ")") + marker
            + R"(", "file_name": ")" + marker + "\"}";
        soundMap += (soundMap.empty() ? "" : ",") + std::string("\"") + key + R"(": ")" + marker + "\"";
    }
    AudioInfo::populateAll(JSON::parse("{\"rows\": [" + rows + "]}")->getJsonArray("rows"));
    playTest01WithSoundMap("{" + soundMap + "}");
}

int MutationModuleTest::timesPlayed(const std::string& marker)
{
    const List<std::string>& played = Sounds::instance().played();
    return static_cast<int>(std::count(played.begin(), played.end(), marker));
}

void MutationModuleTest::buildReels(int count)
{
    const std::string strip = addStrip({"M1", "M2", "F5", "F6", "M1", "M2", "F5", "F6"});
    buildPlainMachine(Names(count, strip));
}

void MutationModuleTest::land(const std::string& mutations)
{
    // Stops each reel at 0 and needs the reels built already. The mutations are set after the
    // spin, so they are the ones a module then finds.
    spinTo({{"reel_stops", List<int>(game->engine->getReelArray().count(), 0)}});
    game->mutationManager->setMutationsFromOutcome(JSON::parse("{\"mutations\": " + mutations + "}"));
}

void MutationModuleTest::run(Routine routine)
{
    const Shared<RuxoCoroutine> running = game->StartCoroutine(std::move(routine));
    ASSERT_TRUE(runUntil([&] { return running->isFinished(); }));
}

List<bool> MutationModuleTest::shownBanners(const List<Ref<SceneObject>>& banners)
{
    // One entry for each banner in the same order, so a test can compare the whole row at once.
    List<bool> shown;
    for (const Ref<SceneObject>& banner : banners)
        shown.push_back(banner->isActive());
    return shown;
}

} // namespace casino
