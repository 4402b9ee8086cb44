/*
 * Has a text watch look at every frame while the wheel is pictured at rest, three times as it
 * turns and once when it has stopped, then returns what the watch took in.
 */
#include "tests/support/WheelPrizesThroughASpin.h"

#include "tests/support/TextFitWatch.h"

namespace casino {

std::string readWheelPrizesThroughASpin(
    GameTest& test, const std::string& picture, const std::string& spin, const Delegate<void()>& untilStopped)
{
    TextFitWatch watch(true, {"Slice*/Prize"});
    test.afterEachFrame = [&] { watch.frame(); };
    // A frame at each shape, so that the wheel stands where it turned to.
    const auto look = [&](const std::string& moment) {
        test.atBothScreenShapes(picture + "_" + moment, test.frameSeconds, [] {});
    };
    test.seconds(2);
    look("at_rest");
    test.tap(spin);
    for (int moment = 1; moment <= 3; ++moment) {
        test.seconds(0.9);
        look("turning_" + std::to_string(moment));
    }
    untilStopped();
    look("stopped");
    test.seconds(1.5);
    // The hook refers to the watch on this function's stack, so it is emptied before the function
    // returns.
    test.afterEachFrame = {};
    return watch.take();
}

} // namespace casino
