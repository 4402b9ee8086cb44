#pragma once

#include "sdk/tracking/ITrackService.h"

namespace sdk {

/// Turns each single-call operation into a call of its kind, and leaves the delivery to the derived service.
class TrackServiceBase : public ITrackService {
public:
    Task<Result<>> LogCount(TrackText counter, std::optional<int> value, OptionalTaxonomy taxonomy, TrackText attribute,
        std::optional<bool> sampleByUser, std::optional<double> sampleRate,
        std::optional<DateTime> overrideFromTime) override;
    Task<Result<>> LogCountDetail(const TrackTextList& stringValues, const std::vector<int>& numberValues,
        std::optional<bool> sampleByUser, std::optional<double> sampleRate) override;
    Task<Result<>> LogPerf(PerfMetric metric, std::optional<int> value, OptionalTaxonomy taxonomy,
        std::optional<bool> sampleByUser, std::optional<double> sampleRate) override;
    Task<Result<>> LogLanguage(TrackText language, std::optional<int> value1, std::optional<int> value2,
        OptionalTaxonomy taxonomy, std::optional<bool> isChanged) override;
    Task<Result<>> LogNumFriends(NumFriendsMetric metric, int numFriends, TrackText experimentName) override;
    Task<Result<>> LogDemographic(int age, TrackText firstName, TrackText lastName, TrackText userName, Gender gender,
        TrackText email, TrackText locale, TrackText timezone, std::optional<int> ageMax, std::optional<int> ageMin,
        std::optional<DateTime> birthdate, TrackText city, TrackText state, TrackText country, TrackText zip,
        TrackText ip, TrackText ipCountry, TrackText phone, TrackText pictureUrl, std::optional<bool> emailStatus,
        TrackText education) override;
    Task<Result<>> LogAuth(TrackText authFlow, std::optional<DateTime> authTime, TrackText ip,
        std::optional<bool> ssoStatus, const std::optional<Snuid>& connectedSnUid, std::optional<Snid> connectedSnid,
        const std::optional<Qid>& connectedQid, TrackText sessionId) override;
    Task<Result<>> LogAssociate(TrackText attribute, TrackText value1, OptionalTaxonomy taxonomy,
        std::optional<int64_t> value2, std::optional<int64_t> value3, TrackText value4) override;
    Task<Result<>> LogVisit(std::optional<bool> isActive, OptionalTaxonomy taxonomy, TrackText channel,
        const std::optional<Qid>& fromQid, std::optional<Snid> fromSnid, std::optional<DateTime> fromTs,
        std::optional<int> externalSendId) override;
    Task<Result<>> LogSession(DateTime startTs, DateTime endTs, std::optional<DateTime> activeTime,
        OptionalTaxonomy taxonomy, TrackText attribute1) override;
    Task<Result<>> LogInstall(
        TrackText channel, TrackText sendKey, OptionalTaxonomy taxonomy, std::optional<int> externalSendId) override;
    Task<Result<>> LogInstallSendKey(TrackText sendKey, std::optional<int> externalSendId) override;
    Task<Result<>> LogPreInstall(OptionalTaxonomy taxonomy) override;
    Task<Result<>> LogPreinstallSendkey(TrackText sendKey, std::optional<int> externalSendId) override;
    Task<Result<>> LogUninstall() override;
    Task<Result<>> LogSocial(TrackText action, OptionalQidList targetQidList, OptionalTaxonomy taxonomy,
        TrackText actionObject, std::optional<int> amount, TrackText attribute1, std::optional<bool> sampleByUser,
        std::optional<double> sampleRate, std::optional<ClientId> targetClientId, std::optional<int> targetGameId,
        std::optional<Snid> targetSnid) override;
    Task<Result<>> LogSocialNetworkTransition(Snid priorSnid, const Qid& priorQid) override;
    Task<Result<>> LogMilestone(TrackText milestone, TrackText value) override;
    Task<Result<>> LogLevel(int level) override;
    Task<Result<>> LogGoodsPurchase(TrackText goodsName, GoodsType goodsType, GoodsSubtype goodsSubtype,
        OptionalTaxonomy taxonomy, std::optional<double> amount1, std::optional<double> totalAmount,
        TrackText currency1, TrackText currency2, TrackText currency3, TrackText currency4, TrackText currencyFlow,
        std::optional<double> value1, std::optional<double> value2, std::optional<double> value3,
        std::optional<double> value4, std::optional<double> paidAmount, std::optional<double> paidBalance,
        std::optional<double> freeAmount, std::optional<double> freeBalance, std::optional<double> sampleRate,
        TrackText itemCode, TrackText imageUrl) override;
    Task<Result<>> LogGoodsUse(TrackText goodsName, GoodsType goodsType, GoodsSubtype goodsSubtype,
        OptionalTaxonomy taxonomy, std::optional<double> amount1, std::optional<double> totalAmount,
        TrackText currency1, TrackText currency2, TrackText currency3, TrackText currency4, TrackText currencyFlow,
        std::optional<double> value1, std::optional<double> value2, std::optional<double> value3,
        std::optional<double> value4, std::optional<double> paidAmount, std::optional<double> paidBalance,
        std::optional<double> freeAmount, std::optional<double> freeBalance, std::optional<double> sampleRate,
        TrackText useType) override;
    Task<Result<>> LogEconomy(int amount1, TrackText currency1, OptionalTaxonomy taxonomy, TrackText currency2,
        TrackText currency3, TrackText currency4, TrackText currencyFlow, std::optional<int> amount2,
        std::optional<int> amount3, std::optional<int> amount4, std::optional<int> totalAmount) override;
    Task<Result<>> LogPayment(int amount1, TrackText currency1, Provider provider, TrackText transId, TrackText status,
        TrackText kingdom, TrackText phylum, std::optional<int> amount2) override;
    Task<Result<>> LogUserAgent(
        TrackText userAgent, TrackText browser, TrackText version, TrackText os, TrackText locale) override;
    Task<Result<>> LogMessage(OptionalQidList toQidList, TrackText channel, TrackText sendKey, TrackText overrideKey1,
        TrackText overrideKey2, TrackText overrideKey3, TrackText overrideKey4, TrackText overrideKey5,
        std::optional<DateTime> overrideFromTime, std::optional<int> overrideExternalSendId,
        OptionalTaxonomy overrideTaxonomy, std::optional<ClientId> overrideToClientId,
        std::optional<int> overrideToGameId, std::optional<Snid> overrideToSnid, TrackText status) override;
    Task<Result<>> LogMessageClickSendKey(TrackText sendKey, TrackText clickType1, TrackText clickType2,
        TrackText clickType3, std::optional<Snid> sendPrimarySnid, const std::optional<Qid>& sendPrimaryQid) override;
    Task<Result<>> LogMessageClick(TrackText sendKey, TrackText overrideChannel, TrackText overrideKey1,
        TrackText overrideKey2, TrackText overrideKey3, TrackText overrideKey4, TrackText overrideKey5,
        TrackText clickType1, TrackText clickType2, TrackText clickType3, OptionalTaxonomy overrideTaxonomy,
        std::optional<int> overrideExternalSendId, std::optional<Snid> overrideFromSnid,
        const std::optional<Qid>& overrideFromQid, std::optional<Snid> sendPrimarySnid,
        const std::optional<Qid>& sendPrimaryQid) override;
    Task<Result<>> LogMessageSendKey(TrackText sendKey, TrackText status, OptionalQidList toQidList) override;

protected:
    virtual Task<Result<>> submit(const TrackCallPtr& call) = 0;
};

} // namespace sdk
