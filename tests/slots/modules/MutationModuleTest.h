#pragma once

#include "app/GameState.h"
#include "core/json/JSON.h"
#include "lobby/data/LobbyGame.h"
#include "media/audio/AudioInfo.h"
#include "platform/animation/Animator.h"
#include "platform/render/Texture.h"
#include "platform/sound/Sounds.h"
#include "platform/templates/Templates.h"
#include "slots/data/SlotGameData.h"
#include "slots/data/mutations/MutationManager.h"
#include "slots/engine/symbols/SymbolInfo.h"
#include "tests/slots/engine/ReelEngineTest.h"

#include <algorithm>
#include <functional>

namespace casino {

/// A bare machine of plain reels whose outcome carries the mutations that a test gives.
class MutationModuleTest : public ReelEngineTest {
public:
    void SetUp() override
    {
        game->mutationManager = makeShared<MutationManager>(false);
        for (const char* name : {"BL", "WD-3A", "M2-3A", "WD1-4A", "W2"}) {
            const auto info = makeShared<SymbolInfo>();
            info->name = name;
            info->baseTexture = Texture::find("art/star");
            game->symbolTemplates.push_back(info);
        }
    }

    /// Symbol templates for names that the plain strips do not have.
    void addSymbolTemplates(const List<std::string>& names)
    {
        for (const std::string& name : names) {
            const auto info = makeShared<SymbolInfo>();
            info->name = name;
            info->baseTexture = Texture::find("art/burst");
            game->symbolTemplates.push_back(info);
        }
    }

    /// A game whose sound map gives each key a marker clip of its own, so that what played can be told apart.
    void loadMarkerSounds(const List<std::pair<std::string, std::string>>& keysToMarkers)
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
        SlotGameData::populateAll(JSON::parse(R"({"rows": [{"key_name": "test01", "sound_map": {)" + soundMap + "}}]}")
                ->getJsonArray("rows"));
        const auto lobbyGame = makeShared<LobbyGame>();
        lobbyGame->keyName = "test01";
        spawn<GameState>();
        GameState::pushGame(lobbyGame);
    }

    /// How many times the marker clip played since the last clear.
    static int timesPlayed(const std::string& marker)
    {
        const List<std::string>& played = Sounds::instance().played();
        return static_cast<int>(std::count(played.begin(), played.end(), marker));
    }

    void buildReels(int count)
    {
        const std::string strip = addStrip({"M1", "M2", "F5", "F6", "M1", "M2", "F5", "F6"});
        buildPlainMachine(Names(count, strip));
    }

    /// Stops the reels and loads the mutations, as the outcome does before the stop.
    void land(const std::string& mutations)
    {
        spinTo({{"reel_stops", List<int>(game->engine->getReelArray().count(), 0)}});
        game->mutationManager->setMutationsFromOutcome(JSON::parse("{\"mutations\": " + mutations + "}"));
    }

    void run(Routine routine)
    {
        const Shared<RuxoCoroutine> running = game->StartCoroutine(std::move(routine));
        ASSERT_TRUE(runUntil([&] { return running->isFinished(); }));
    }

    /// The module sees its fields when it is created, which waits here until `setUp` has given them.
    template <typename Module>
    Ref<Module> addModule(const std::function<void(Module&)>& setUp)
    {
        game->sceneObject()->setActive(false);
        const Ref<Module> module = game->sceneObject()->addComponent<Module>();
        setUp(*module);
        game->sceneObject()->setActive(true);
        game->cacheAttachedSlotModules();
        return module;
    }

    template <typename Module>
    Ref<Module> addBanners()
    {
        const Ref<Module> module = game->sceneObject()->addComponent<Module>();
        module->INTRO_SOUND_BG.clear();
        for (int reel = 0; reel < game->engine->getReelArray().count(); ++reel) {
            const Ref<SceneObject> banner = SceneObject::create("Banner", game->transform());
            banner->addComponent<Animator>();
            banner->setActive(false);
            module->bannerObjects.push_back(banner);
        }
        game->cacheAttachedSlotModules();
        return module;
    }

    List<bool> shownBanners(const List<Ref<SceneObject>>& banners)
    {
        List<bool> shown;
        for (const Ref<SceneObject>& banner : banners)
            shown.push_back(banner->isActive());
        return shown;
    }
};

} // namespace casino
