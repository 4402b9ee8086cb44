/*
 * Builds one jackpot's record from its scene parts and numbers, and remembers where its value bar
 * stood.
 */
#include "games/t101/CrusherGameInfo.h"

#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace casino {

CrusherGameInfo::CrusherGameInfo(std::string key, int threshold, int count, std::string progressiveName,
    std::string label, List<Ref<SceneObject>> pipReference, Ref<SceneObject> valueBar, int64_t basePayoutCredits)
    : key(std::move(key))
    , threshold(threshold)
    , count(count)
    , progressiveName(std::move(progressiveName))
    , label(std::move(label))
    , pipReference(std::move(pipReference))
    , valueBar(std::move(valueBar))
    , basePayoutCredits(basePayoutCredits)
{
    // The parameter of the same name has been moved from, so this-> is needed to reach the member.
    if (this->valueBar)
        originalBarPos = this->valueBar->transform()->position();
}

} // namespace casino
