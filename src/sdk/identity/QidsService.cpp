#include "sdk/identity/QidsService.h"

#include "sdk/json/CollectionsUtil.h"
#include "sdk/services/ExtractResponse.h"

namespace sdk {

using namespace CollectionsUtil;

namespace {

const ErrorTable<MapQidsError> mapQidsErrors{
    {"plugin.argumentException|Invalid input for mapping", MapQidsError::InvalidSnuids},
};

MapQidsResult readQids(const JsonObject& reply)
{
    const std::string ownNetwork = toText(static_cast<int>(Snid::Qorvex));
    MapQidsResult::Map mappings;
    for (const std::string& snuid : reply.keys())
        mappings.set(Snuid(snuid), Qid(GetStringOrThrow(GetDictionaryOrThrow(reply, snuid), ownNetwork)));
    return MapQidsResult(std::move(mappings));
}

} // namespace

Task<MapQidsResult> QidsService::MapSnuidsToQids(Snid fromNetwork, const std::vector<Snuid>& snuids)
{
    const JsonObject body{{"fromNetwork", static_cast<int>(fromNetwork)}, {"uids", snuids}};
    return serviceClient->RequestJson("qids/map", WebMethod::Post, body)
        .CallbackAndForwardErrors(ServiceUtils::extracting(mapQidsErrors, readQids));
}

} // namespace sdk
