#pragma once

#include "bonus/BonusGamePaytable.h"
#include "bonus/outcomes/CorePickData.h"
#include "core/json/JSON.h"
#include "platform/scene/SceneObject.h"
#include "platform/sound/Sounds.h"
#include "platform/widgets/Label.h"
#include "tests/support/ChallengeTest.h"

#include <algorithm>
#include <initializer_list>

namespace casino {

/// One machine's own challenge bonus on a deal of the test's own: the machine is open before each test, so that its
/// bonus templates and sounds are loaded, and the deal brings the pay tables that it is priced by.
class MachineChallengeTest : public ChallengeTest {
public:
    explicit MachineChallengeTest(std::string machine)
        : machine(std::move(machine))
    {
    }

    void SetUp() override
    {
        GameTest::SetUp();
        openMachineToPlay(machine);
    }

    /// The machine's challenge scene.
    std::string challengeScene() const { return "machines/" + machine + "/challenge"; }

    /// Loads the deal's pay tables, each a JSON text, and forgets the sounds heard so far.
    static void useTables(std::initializer_list<const char*> payTables)
    {
        List<Shared<JSON>> tables;
        for (const char* table : payTables)
            tables.push_back(JSON::parse(table));
        BonusGamePaytable::populateAll(tables);
        Sounds::instance().clearPlayed();
    }

    /// What an object's amount label shows.
    static std::string amountOn(const Ref<SceneObject>& object)
    {
        return object->find("Amount/Label")->component<Label>()->text();
    }
    static int timesHeard(const std::string& sound) { return std::ranges::count(Sounds::instance().played(), sound); }
    static int64_t atBet(int64_t credits) { return CorePickData::scaledToWager(credits); }

protected:
    const std::string machine;
};

} // namespace casino
