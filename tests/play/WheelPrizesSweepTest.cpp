#include "platform/base/DataNode.h"
#include "platform/base/Files.h"
#include "platform/base/Format.h"
#include "platform/render/Screen.h"
#include "platform/storage/Resources.h"
#include "tests/support/MachinePlayTest.h"
#include "tests/support/MachineRecords.h"
#include "tests/support/TextFitWatch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace casino {

namespace {

/// The machines whose wheels are the kit's, with their prizes on its face: those among their bonuses, behind their
/// portals, or inside another bonus, as a pick board's. A wheel that a machine draws itself is read by the walk's text
/// watch alone.
List<std::string> machinesWithTheKitsWheels()
{
    List<std::string> machines;
    for (const std::string& key : machinesWithWheels()) {
        const auto drawsTheKitsWheel = [&](const std::string& file) {
            const std::optional<std::string> scene = Files::read(Resources::folder() + "/machines/" + key + "/" + file);
            return scene
                && std::ranges::any_of(
                    List<std::string>{"kit/bonus/wheel\"", "kit/bonus/wheel_face", "kit/bonus/mega_wheel",
                        "kit/bonus/character_wheel", "kit/slots/modular_wheel_round"},
                    [&](const std::string& piece) { return scene->find("\"" + piece) != std::string::npos; });
        };
        if (std::ranges::any_of(Files::fileNames(Resources::folder() + "/machines/" + key), drawsTheKitsWheel))
            machines.push_back(key);
    }
    return machines;
}

/// Plays each bonus of a machine at its highest bet, where its prizes run longest, on a window of each shape. Once a
/// wheel has stood still for a second and a half, every slice's prize is read: the size of its letters, the form that
/// it stands in and at what share of its size, upright, inside its slice and clear of the prize beside it. The text
/// watch reads them as the wheel turns.
class WheelPrizesSweepTest : public MachinePlayTest, public testing::WithParamInterface<std::string> {
protected:
    void readPrizesOnceTheyStand()
    {
        if (isSurveyed || ++frameCount % 10 != 0)
            return;
        const List<TextFitWatch::WheelPrize> prizes = TextFitWatch::shownWheelPrizes();
        // Still: each prize where it stood at the last look.
        List<Vec2> middles;
        for (const TextFitWatch::WheelPrize& prize : prizes)
            middles.push_back(prize.middle);
        const bool isStill = middles.count() == lastMiddles.count()
            && std::ranges::equal(middles, lastMiddles, [](Vec2 a, Vec2 b) { return (a - b).length() < 0.5f; });
        lastMiddles = middles;
        shownFrames = prizes.empty() || !isStill ? 0 : shownFrames + 10;
        if (shownFrames < 90)
            return;
        isSurveyed = true;
        const std::string shape = std::to_string(Screen::width()) + "x" + std::to_string(Screen::height());
        screenshot("wheel_prizes_" + GetParam() + "_" + bonus + "_" + std::to_string(Screen::width()) + ".png");
        readPrizes(prizes, shape);
    }

    void readPrizes(const List<TextFitWatch::WheelPrize>& prizes, const std::string& shape)
    {
        const float floor = TextFitWatch::smallestWheelPrizePixels();
        const TextFitWatch::WheelPrize* smallest = nullptr;
        for (const TextFitWatch::WheelPrize& prize : prizes) {
            if (!smallest || prize.letterPixels < smallest->letterPixels)
                smallest = &prize;
            std::string fault;
            if (prize.letterPixels < floor)
                fault += formatText(" drawn {0} px high", std::lround(prize.letterPixels * 10) / 10.0);
            if (!prize.isUpright)
                fault += " turned";
            if (!prize.isInsideItsSlice)
                fault += " out of its slice";
            if (!prize.liesOver.empty())
                fault += " over \"" + prize.liesOver + "\"";
            if (!prize.readsAsOneWith.empty())
                fault += " read as one with \"" + prize.readsAsOneWith + "\"";
            if (!fault.empty())
                faults += formatText("{0} at {1}: \"{2}\" as a {3} at {4}:{5}\n", bonus, shape, prize.text, prize.form,
                    std::lround(prize.scale * 100) / 100.0, fault);
        }
        if (smallest)
            std::printf("wheel prizes of %s %s at %s: %d, the smallest \"%s\" as a %s at %.2f, %.1f px (floor %.1f)\n",
                GetParam().c_str(), bonus.c_str(), shape.c_str(), prizes.count(), smallest->text.c_str(),
                smallest->form.c_str(), smallest->scale, smallest->letterPixels, floor);
    }

    std::string bonus;
    bool isSurveyed = false;
    int frameCount = 0;
    int shownFrames = 0;
    List<Vec2> lastMiddles;
    std::string faults;
};

TEST_P(WheelPrizesSweepTest, EverySlicesPrizeReadsAtBothShapesAtTheHighestBet)
{
    const std::string key = GetParam();
    const Shared<const DataNode> record = Resources::data("machines/" + key + "/machine");
    enter(key);
    playAtTheHighestBet();
    TextFitWatch texts(true, WRITTEN_ONE_CHARACTER_A_LINE, !MACHINES_WITH_UNREAD_WHEEL_PRIZES.contains(key));
    afterEachFrame = [&] {
        texts.frame();
        readPrizesOnceTheyStand();
    };
    int surveyed = 0;
    for (const PixelSize size : {PixelSize{1280, 720}, PixelSize{1024, 768}}) {
        Screen::setSize(size);
        for (const std::string& name : bonusesToForce(*record)) {
            SCOPED_TRACE(name + " at " + std::to_string(size.width));
            bonus = name;
            isSurveyed = false;
            shownFrames = 0;
            server.force(key, name);
            tap("Go/Spin");
            // The reels spin before the bonus comes, and the machine takes no spin meanwhile.
            seconds(2);
            waitUntilIdle();
            surveyed += isSurveyed ? 1 : 0;
        }
    }
    afterEachFrame = {};
    Screen::setSize(Screen::defaultSize);
    EXPECT_GT(surveyed, 0) << "No wheel of " << key << " was shown.";
    EXPECT_EQ(faults, "") << "A prize of a wheel of " << key << " does not read as it stands.";
    EXPECT_EQ(texts.take(), "") << "A text of a wheel of " << key << " does not read as it plays.";
}

INSTANTIATE_TEST_SUITE_P(Machines, WheelPrizesSweepTest, testing::ValuesIn(machinesWithTheKitsWheels()),
    [](const auto& info) { return info.param; });

} // namespace

} // namespace casino
