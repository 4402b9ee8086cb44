#pragma once

#include "core/json/JSON.h"
#include "platform/animation/Animator.h"
#include "platform/render/Texture.h"
#include "slots/data/mutations/MutationManager.h"
#include "slots/engine/symbols/SymbolInfo.h"
#include "tests/slots/engine/ReelEngineTest.h"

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
