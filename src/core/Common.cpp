/*
 * Keeps a stored switch that cuts waits short, waits for groups of routines, and empties the
 * caches on disk. The switch lives in Settings and is read afresh on each call, so a change takes
 * effect at the next hasWaitedLongEnough().
 */
#include "core/Common.h"

#include "core/web/FileCache.h"
#include "platform/base/Files.h"
#include "platform/net/DownloadCache.h"
#include "platform/routines/RuxoCoroutine.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/Settings.h"

#include <algorithm>

namespace casino {

bool Common::dontWait()
{
    return Settings::getInt("dontWait") == 1;
}

void Common::setDontWait(bool dontWait)
{
    Settings::setInt("dontWait", dontWait ? 1 : 0);
}

bool Common::hasWaitedLongEnough(int waitedDur, int longEnoughDur)
{
    return waitedDur >= longEnoughDur || dontWait();
}

Routine Common::waitForCoroutinesToEnd(List<Shared<RuxoCoroutine>> runningCoroutines)
{
    // The list moves into shared storage so that both forms run the same loop.
    return waitForCoroutinesToEnd(makeShared<List<Shared<RuxoCoroutine>>>(std::move(runningCoroutines)));
}

Routine Common::waitForCoroutinesToEnd(Shared<List<Shared<RuxoCoroutine>>> runningCoroutines)
{
    for (bool allEnded = false; !allEnded;) {
        // The whole list is checked again each frame, which is what lets it grow; even an empty
        // list costs one frame, since the yield follows the check.
        allEnded = std::ranges::all_of(*runningCoroutines, [](const auto& routine) { return routine->finished; });
        co_yield nextFrame;
    }
}

void Common::selfDestructObject(const Ref<SceneObject>& obj)
{
    destroy(obj);
}

void Common::clearTemporaryCache()
{
    DownloadCache::clear();
    const std::string folder = FileCache::path();
    if (folder.empty())
        return;
    for (const std::string& name : Files::fileNames(folder)) {
        const std::string ending = Files::extensionOf(name);
        // A version file marks a pair: "a.version" takes "a.data" with it, while a data file
        // without one stays.
        if (ending == ".version")
            Files::remove(Files::joinPath(folder, Files::stemOf(name) + ".data"));
        if (ending == ".version" || ending == ".json" || ending == ".txt")
            Files::remove(Files::joinPath(folder, name));
    }
}

} // namespace casino
