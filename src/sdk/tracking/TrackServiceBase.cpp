#include "sdk/tracking/TrackServiceBase.h"

#include "sdk/tracking/ITrackCallFactory.h"

namespace sdk {

Task<Result<>> TrackServiceBase::LogCount(TrackText counter, std::optional<int> value, OptionalTaxonomy taxonomy,
    TrackText attribute, std::optional<bool> sampleByUser, std::optional<double> sampleRate,
    std::optional<DateTime> overrideFromTime)
{
    return submit(GetTrackCallFactory()->CreateCountTrack(
        counter, value, taxonomy, attribute, sampleByUser, sampleRate, overrideFromTime));
}

Task<Result<>> TrackServiceBase::LogCountDetail(const TrackTextList& stringValues, const std::vector<int>& numberValues,
    std::optional<bool> sampleByUser, std::optional<double> sampleRate)
{
    return submit(GetTrackCallFactory()->CreateCountDetailTrack(stringValues, numberValues, sampleByUser, sampleRate));
}

Task<Result<>> TrackServiceBase::LogPerf(PerfMetric metric, std::optional<int> value, OptionalTaxonomy taxonomy,
    std::optional<bool> sampleByUser, std::optional<double> sampleRate)
{
    return submit(GetTrackCallFactory()->CreatePerfTrack(metric, value, taxonomy, sampleByUser, sampleRate));
}

Task<Result<>> TrackServiceBase::LogLanguage(TrackText language, std::optional<int> value1, std::optional<int> value2,
    OptionalTaxonomy taxonomy, std::optional<bool> isChanged)
{
    return submit(GetTrackCallFactory()->CreateLanguageTrack(language, value1, value2, taxonomy, isChanged));
}

Task<Result<>> TrackServiceBase::LogNumFriends(NumFriendsMetric metric, int numFriends, TrackText experimentName)
{
    return submit(GetTrackCallFactory()->CreateNumFriendsTrack(metric, numFriends, experimentName));
}

Task<Result<>> TrackServiceBase::LogDemographic(int age, TrackText firstName, TrackText lastName, TrackText userName,
    Gender gender, TrackText email, TrackText locale, TrackText timezone, std::optional<int> ageMax,
    std::optional<int> ageMin, std::optional<DateTime> birthdate, TrackText city, TrackText state, TrackText country,
    TrackText zip, TrackText ip, TrackText ipCountry, TrackText phone, TrackText pictureUrl,
    std::optional<bool> emailStatus, TrackText education)
{
    return submit(GetTrackCallFactory()->CreateDemographicTrack(age, firstName, lastName, userName, gender, email,
        locale, timezone, ageMax, ageMin, birthdate, city, state, country, zip, ip, ipCountry, phone, pictureUrl,
        emailStatus, education));
}

Task<Result<>> TrackServiceBase::LogAuth(TrackText authFlow, std::optional<DateTime> authTime, TrackText ip,
    std::optional<bool> ssoStatus, const std::optional<Snuid>& connectedSnUid, std::optional<Snid> connectedSnid,
    const std::optional<Qid>& connectedQid, TrackText sessionId)
{
    return submit(GetTrackCallFactory()->CreateAuthTrack(
        authFlow, authTime, ip, ssoStatus, connectedSnUid, connectedSnid, connectedQid, sessionId));
}

Task<Result<>> TrackServiceBase::LogAssociate(TrackText attribute, TrackText value1, OptionalTaxonomy taxonomy,
    std::optional<int64_t> value2, std::optional<int64_t> value3, TrackText value4)
{
    return submit(GetTrackCallFactory()->CreateAssociateTrack(attribute, value1, taxonomy, value2, value3, value4));
}

Task<Result<>> TrackServiceBase::LogVisit(std::optional<bool> isActive, OptionalTaxonomy taxonomy, TrackText channel,
    const std::optional<Qid>& fromQid, std::optional<Snid> fromSnid, std::optional<DateTime> fromTs,
    std::optional<int> externalSendId)
{
    return submit(GetTrackCallFactory()->CreateVisitTrack(
        isActive, taxonomy, channel, fromQid, fromSnid, fromTs, externalSendId));
}

Task<Result<>> TrackServiceBase::LogSession(DateTime startTs, DateTime endTs, std::optional<DateTime> activeTime,
    OptionalTaxonomy taxonomy, TrackText attribute1)
{
    return submit(GetTrackCallFactory()->CreateSessionTrack(startTs, endTs, activeTime, taxonomy, attribute1));
}

Task<Result<>> TrackServiceBase::LogInstall(
    TrackText channel, TrackText sendKey, OptionalTaxonomy taxonomy, std::optional<int> externalSendId)
{
    return submit(GetTrackCallFactory()->CreateInstallTrack(channel, sendKey, taxonomy, externalSendId));
}

Task<Result<>> TrackServiceBase::LogInstallSendKey(TrackText sendKey, std::optional<int> externalSendId)
{
    return submit(GetTrackCallFactory()->CreateInstallSendKeyTrack(sendKey, externalSendId));
}

Task<Result<>> TrackServiceBase::LogPreInstall(OptionalTaxonomy taxonomy)
{
    return submit(GetTrackCallFactory()->CreatePreInstallTrack(taxonomy));
}

Task<Result<>> TrackServiceBase::LogPreinstallSendkey(TrackText sendKey, std::optional<int> externalSendId)
{
    return submit(GetTrackCallFactory()->CreatePreinstallSendkeyTrack(sendKey, externalSendId));
}

Task<Result<>> TrackServiceBase::LogUninstall()
{
    return submit(GetTrackCallFactory()->CreateUninstallTrack());
}

Task<Result<>> TrackServiceBase::LogSocial(TrackText action, OptionalQidList targetQidList, OptionalTaxonomy taxonomy,
    TrackText actionObject, std::optional<int> amount, TrackText attribute1, std::optional<bool> sampleByUser,
    std::optional<double> sampleRate, std::optional<ClientId> targetClientId, std::optional<int> targetGameId,
    std::optional<Snid> targetSnid)
{
    return submit(GetTrackCallFactory()->CreateSocialTrack(action, targetQidList, taxonomy, actionObject, amount,
        attribute1, sampleByUser, sampleRate, targetClientId, targetGameId, targetSnid));
}

Task<Result<>> TrackServiceBase::LogSocialNetworkTransition(Snid priorSnid, const Qid& priorQid)
{
    return submit(GetTrackCallFactory()->CreateSocialNetworkTransitionTrack(priorSnid, priorQid));
}

Task<Result<>> TrackServiceBase::LogMilestone(TrackText milestone, TrackText value)
{
    return submit(GetTrackCallFactory()->CreateMilestoneTrack(milestone, value));
}

Task<Result<>> TrackServiceBase::LogLevel(int level)
{
    return submit(GetTrackCallFactory()->CreateLevelTrack(level));
}

Task<Result<>> TrackServiceBase::LogGoodsPurchase(TrackText goodsName, GoodsType goodsType, GoodsSubtype goodsSubtype,
    OptionalTaxonomy taxonomy, std::optional<double> amount1, std::optional<double> totalAmount, TrackText currency1,
    TrackText currency2, TrackText currency3, TrackText currency4, TrackText currencyFlow, std::optional<double> value1,
    std::optional<double> value2, std::optional<double> value3, std::optional<double> value4,
    std::optional<double> paidAmount, std::optional<double> paidBalance, std::optional<double> freeAmount,
    std::optional<double> freeBalance, std::optional<double> sampleRate, TrackText itemCode, TrackText imageUrl)
{
    return submit(GetTrackCallFactory()->CreateGoodsPurchaseTrack(goodsName, goodsType, goodsSubtype, taxonomy, amount1,
        totalAmount, currency1, currency2, currency3, currency4, currencyFlow, value1, value2, value3, value4,
        paidAmount, paidBalance, freeAmount, freeBalance, sampleRate, itemCode, imageUrl));
}

Task<Result<>> TrackServiceBase::LogGoodsUse(TrackText goodsName, GoodsType goodsType, GoodsSubtype goodsSubtype,
    OptionalTaxonomy taxonomy, std::optional<double> amount1, std::optional<double> totalAmount, TrackText currency1,
    TrackText currency2, TrackText currency3, TrackText currency4, TrackText currencyFlow, std::optional<double> value1,
    std::optional<double> value2, std::optional<double> value3, std::optional<double> value4,
    std::optional<double> paidAmount, std::optional<double> paidBalance, std::optional<double> freeAmount,
    std::optional<double> freeBalance, std::optional<double> sampleRate, TrackText useType)
{
    return submit(GetTrackCallFactory()->CreateGoodsUseTrack(goodsName, goodsType, goodsSubtype, taxonomy, amount1,
        totalAmount, currency1, currency2, currency3, currency4, currencyFlow, value1, value2, value3, value4,
        paidAmount, paidBalance, freeAmount, freeBalance, sampleRate, useType));
}

Task<Result<>> TrackServiceBase::LogEconomy(int amount1, TrackText currency1, OptionalTaxonomy taxonomy,
    TrackText currency2, TrackText currency3, TrackText currency4, TrackText currencyFlow, std::optional<int> amount2,
    std::optional<int> amount3, std::optional<int> amount4, std::optional<int> totalAmount)
{
    return submit(GetTrackCallFactory()->CreateEconomyTrack(amount1, currency1, taxonomy, currency2, currency3,
        currency4, currencyFlow, amount2, amount3, amount4, totalAmount));
}

Task<Result<>> TrackServiceBase::LogPayment(int amount1, TrackText currency1, Provider provider, TrackText transId,
    TrackText status, TrackText kingdom, TrackText phylum, std::optional<int> amount2)
{
    return submit(GetTrackCallFactory()->CreatePaymentTrack(
        amount1, currency1, provider, transId, status, kingdom, phylum, amount2));
}

Task<Result<>> TrackServiceBase::LogUserAgent(
    TrackText userAgent, TrackText browser, TrackText version, TrackText os, TrackText locale)
{
    return submit(GetTrackCallFactory()->CreateUserAgentTrack(userAgent, browser, version, os, locale));
}

Task<Result<>> TrackServiceBase::LogMessage(OptionalQidList toQidList, TrackText channel, TrackText sendKey,
    TrackText overrideKey1, TrackText overrideKey2, TrackText overrideKey3, TrackText overrideKey4,
    TrackText overrideKey5, std::optional<DateTime> overrideFromTime, std::optional<int> overrideExternalSendId,
    OptionalTaxonomy overrideTaxonomy, std::optional<ClientId> overrideToClientId, std::optional<int> overrideToGameId,
    std::optional<Snid> overrideToSnid, TrackText status)
{
    return submit(GetTrackCallFactory()->CreateMessageTrack(toQidList, channel, sendKey, overrideKey1, overrideKey2,
        overrideKey3, overrideKey4, overrideKey5, overrideFromTime, overrideExternalSendId, overrideTaxonomy,
        overrideToClientId, overrideToGameId, overrideToSnid, status));
}

Task<Result<>> TrackServiceBase::LogMessageClickSendKey(TrackText sendKey, TrackText clickType1, TrackText clickType2,
    TrackText clickType3, std::optional<Snid> sendPrimarySnid, const std::optional<Qid>& sendPrimaryQid)
{
    return submit(GetTrackCallFactory()->CreateMessageClickSendKeyTrack(
        sendKey, clickType1, clickType2, clickType3, sendPrimarySnid, sendPrimaryQid));
}

Task<Result<>> TrackServiceBase::LogMessageClick(TrackText sendKey, TrackText overrideChannel, TrackText overrideKey1,
    TrackText overrideKey2, TrackText overrideKey3, TrackText overrideKey4, TrackText overrideKey5,
    TrackText clickType1, TrackText clickType2, TrackText clickType3, OptionalTaxonomy overrideTaxonomy,
    std::optional<int> overrideExternalSendId, std::optional<Snid> overrideFromSnid,
    const std::optional<Qid>& overrideFromQid, std::optional<Snid> sendPrimarySnid,
    const std::optional<Qid>& sendPrimaryQid)
{
    return submit(GetTrackCallFactory()->CreateMessageClickTrack(sendKey, overrideChannel, overrideKey1, overrideKey2,
        overrideKey3, overrideKey4, overrideKey5, clickType1, clickType2, clickType3, overrideTaxonomy,
        overrideExternalSendId, overrideFromSnid, overrideFromQid, sendPrimarySnid, sendPrimaryQid));
}

Task<Result<>> TrackServiceBase::LogMessageSendKey(TrackText sendKey, TrackText status, OptionalQidList toQidList)
{
    return submit(GetTrackCallFactory()->CreateMessageSendKeyTrack(sendKey, status, toQidList));
}

} // namespace sdk
