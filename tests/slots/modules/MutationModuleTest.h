#pragma once

#include "core/json/JSON.h"
#include "platform/animation/Animator.h"
#include "platform/templates/Templates.h"
#include "slots/data/mutations/MutationManager.h"
#include "tests/slots/engine/ReelEngineTest.h"

#include <functional>

namespace casino {

/// A bare machine of plain reels whose outcome carries the mutations that a test gives.
class MutationModuleTest : public ReelEngineTest {
public:
    void SetUp() override;

    /// Symbol templates for names that the plain strips do not have.
    void addSymbolTemplates(const List<std::string>& names);

    /// A game whose sound map gives each key a marker clip of its own, so that what played can be told apart.
    void loadMarkerSounds(const List<std::pair<std::string, std::string>>& keysToMarkers);

    /// How many times the marker clip played since the last clear.
    static int timesPlayed(const std::string& marker);

    void buildReels(int count);

    /// Stops the reels and loads the mutations, as the outcome does before the stop.
    void land(const std::string& mutations);

    void run(Routine routine);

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

    List<bool> shownBanners(const List<Ref<SceneObject>>& banners);
};

} // namespace casino
