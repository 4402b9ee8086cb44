/*
 * Times two loads on a headless engine: a frame while 10,000 coroutines wait, and the copying of a
 * template of some 200 objects. `BenchPiece` serves both, as the owner of the coroutines and as
 * the component on the copied objects.
 */
#include "platform/base/DataNode.h"
#include "platform/engine/Engine.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"
#include "platform/templates/Description.h"
#include "platform/templates/Templates.h"

#include <benchmark/benchmark.h>

namespace casino {
namespace {

class BenchPiece : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<BenchPiece>& type)
    {
        // These names are the keys by which the template below fills the two fields.
        type.field("holder", &BenchPiece::holder).field("caption", &BenchPiece::caption);
    }

    Routine idle()
    {
        while (true)
            co_yield nextFrame;
    }

    // A billion seconds is over 31 years, so this routine stays waiting throughout, while `idle`
    // is due again on each frame.
    Routine sleep() { co_yield RuxoWaitForSeconds(1e9f); }

private:
    Ref<Transform> holder;
    std::string caption;
};

REGISTER_COMPONENT(BenchPiece, RuxoCoroutineBehaviour);

void frameWith10000WaitingRoutines(benchmark::State& state)
{
    Engine engine({.headless = true});
    for (int i = 0; i < 1000; ++i) {
        const auto piece = SceneObject::create()->addComponent<BenchPiece>();
        // 1,000 pieces with five routines of each kind make the 10,000.
        for (int j = 0; j < 5; ++j) {
            piece->StartCoroutine(piece->idle());
            piece->StartCoroutine(piece->sleep());
        }
    }
    for (auto _ : state)
        engine.frame();
}

void copyTemplateOf200Objects(benchmark::State& state)
{
    Engine engine({.headless = true});
    // Twenty rows, each with nine cells, make 20 * (1 + 9) = 200 objects below the root.
    const auto original = Templates::build("bench", DataNode::parse(R"({"children": {"Row": {
            "repeat": {"count": 20}, "components": {"BenchPiece": {}}, "children": {"Cell": {
                "repeat": {"count": 9}, "components": {"BenchPiece": {"holder": "..", "caption": "cell"}}}}}}})"));
    for (auto _ : state) {
        const auto copy = instantiate(original);
        // Clearing the copy away is left out of the time, but must happen on each pass, or the
        // copies would pile up and burden later ones.
        state.PauseTiming();
        destroy(copy);
        engine.frame();
        state.ResumeTiming();
    }
}

BENCHMARK(frameWith10000WaitingRoutines)->Unit(benchmark::kMillisecond);
BENCHMARK(copyTemplateOf200Objects)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace casino
