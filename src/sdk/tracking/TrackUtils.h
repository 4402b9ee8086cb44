#pragma once

#include "sdk/json/JsonFragment.h"
#include "sdk/tracking/TrackArguments.h"

namespace sdk::TrackUtils {

// Each writer appends the members of one kind of call, in the order that the back end expects.
void WriteCount(JsonFragment& json, TrackText counter, std::optional<int> value, OptionalTaxonomy taxonomy,
    TrackText attribute, std::optional<bool> sampleByUser, std::optional<double> sampleRate,
    std::optional<DateTime> overrideFromTime);
void WriteCountDetail(JsonFragment& json, const TrackTextList& stringValues, const std::vector<int>& numberValues,
    std::optional<bool> sampleByUser, std::optional<double> sampleRate);
void WritePerf(JsonFragment& json, PerfMetric metric, std::optional<int> value, OptionalTaxonomy taxonomy,
    std::optional<bool> sampleByUser, std::optional<double> sampleRate);
void WriteLanguage(JsonFragment& json, TrackText language, std::optional<int> value1, std::optional<int> value2,
    OptionalTaxonomy taxonomy, std::optional<bool> isChanged);
void WriteNumFriends(JsonFragment& json, NumFriendsMetric metric, int numFriends, TrackText experimentName);
void WriteDemographic(JsonFragment& json, int age, TrackText firstName, TrackText lastName, TrackText userName,
    Gender gender, TrackText email, TrackText locale, TrackText timezone, std::optional<int> ageMax,
    std::optional<int> ageMin, std::optional<DateTime> birthdate, TrackText city, TrackText state, TrackText country,
    TrackText zip, TrackText ip, TrackText ipCountry, TrackText phone, TrackText pictureUrl,
    std::optional<bool> emailStatus, TrackText education);
void WriteAuth(JsonFragment& json, TrackText authFlow, std::optional<DateTime> authTime, TrackText ip,
    std::optional<bool> ssoStatus, const std::optional<Snuid>& connectedSnUid, std::optional<Snid> connectedSnid,
    const std::optional<Qid>& connectedQid, TrackText sessionId);
void WriteAssociate(JsonFragment& json, TrackText attribute, TrackText value1, OptionalTaxonomy taxonomy,
    std::optional<int64_t> value2, std::optional<int64_t> value3, TrackText value4);
void WriteVisit(JsonFragment& json, std::optional<bool> isActive, OptionalTaxonomy taxonomy, TrackText channel,
    const std::optional<Qid>& fromQid, std::optional<Snid> fromSnid, std::optional<DateTime> fromTs,
    std::optional<int> externalSendId);
void WriteSession(JsonFragment& json, DateTime startTs, DateTime endTs, std::optional<DateTime> activeTime,
    OptionalTaxonomy taxonomy, TrackText attribute1);
void WriteInstall(JsonFragment& json, TrackText channel, TrackText sendKey, OptionalTaxonomy taxonomy,
    std::optional<int> externalSendId);
void WriteInstallSendKey(JsonFragment& json, TrackText sendKey, std::optional<int> externalSendId);
void WritePreinstall(JsonFragment& json, OptionalTaxonomy taxonomy);
void WritePreinstallSendKey(JsonFragment& json, TrackText sendKey, std::optional<int> externalSendId);
void WriteUninstall(JsonFragment& json);
void WriteSocial(JsonFragment& json, TrackText action, OptionalQidList targetQidList, OptionalTaxonomy taxonomy,
    TrackText actionObject, std::optional<int> amount, TrackText attribute1, std::optional<bool> sampleByUser,
    std::optional<double> sampleRate, std::optional<ClientId> targetClientId, std::optional<int> targetGameId,
    std::optional<Snid> targetSnid);
void WriteSocialNetworkTransition(JsonFragment& json, Snid priorSnid, const Qid& priorQid);
void WriteMilestone(JsonFragment& json, TrackText milestone, TrackText value);
void WriteLevel(JsonFragment& json, int level);
void WriteGoodsPurchase(JsonFragment& json, TrackText goodsName, GoodsType goodsType, GoodsSubtype goodsSubtype,
    OptionalTaxonomy taxonomy, std::optional<double> amount1, std::optional<double> totalAmount, TrackText currency1,
    TrackText currency2, TrackText currency3, TrackText currency4, TrackText currencyFlow, std::optional<double> value1,
    std::optional<double> value2, std::optional<double> value3, std::optional<double> value4,
    std::optional<double> paidAmount, std::optional<double> paidBalance, std::optional<double> freeAmount,
    std::optional<double> freeBalance, std::optional<double> sampleRate, TrackText itemCode, TrackText imageUrl);
void WriteGoodsUse(JsonFragment& json, TrackText goodsName, GoodsType goodsType, GoodsSubtype goodsSubtype,
    OptionalTaxonomy taxonomy, std::optional<double> amount1, std::optional<double> totalAmount, TrackText currency1,
    TrackText currency2, TrackText currency3, TrackText currency4, TrackText currencyFlow, std::optional<double> value1,
    std::optional<double> value2, std::optional<double> value3, std::optional<double> value4,
    std::optional<double> paidAmount, std::optional<double> paidBalance, std::optional<double> freeAmount,
    std::optional<double> freeBalance, std::optional<double> sampleRate, TrackText useType);
void WriteEconomy(JsonFragment& json, int amount1, TrackText currency1, OptionalTaxonomy taxonomy, TrackText currency2,
    TrackText currency3, TrackText currency4, TrackText currencyFlow, std::optional<int> amount2,
    std::optional<int> amount3, std::optional<int> amount4, std::optional<int> totalAmount);
void WritePayment(JsonFragment& json, int amount1, TrackText currency1, Provider provider, TrackText transId,
    TrackText status, TrackText kingdom, TrackText phylum, std::optional<int> amount2);
void WriteUserAgent(
    JsonFragment& json, TrackText userAgent, TrackText browser, TrackText version, TrackText os, TrackText locale);
void WriteMessage(JsonFragment& json, OptionalQidList toQidList, TrackText channel, TrackText sendKey,
    TrackText overrideKey1, TrackText overrideKey2, TrackText overrideKey3, TrackText overrideKey4,
    TrackText overrideKey5, std::optional<DateTime> overrideFromTime, std::optional<int> overrideExternalSendId,
    OptionalTaxonomy overrideTaxonomy, std::optional<ClientId> overrideToClientId, std::optional<int> overrideToGameId,
    std::optional<Snid> overrideToSnid, TrackText status);
void WriteMessageClickSendKey(JsonFragment& json, TrackText sendKey, TrackText clickType1, TrackText clickType2,
    TrackText clickType3, std::optional<Snid> sendPrimarySnid, const std::optional<Qid>& sendPrimaryQid);
void WriteMessageClick(JsonFragment& json, TrackText sendKey, TrackText overrideChannel, TrackText overrideKey1,
    TrackText overrideKey2, TrackText overrideKey3, TrackText overrideKey4, TrackText overrideKey5,
    TrackText clickType1, TrackText clickType2, TrackText clickType3, OptionalTaxonomy overrideTaxonomy,
    std::optional<int> overrideExternalSendId, std::optional<Snid> overrideFromSnid,
    const std::optional<Qid>& overrideFromQid, std::optional<Snid> sendPrimarySnid,
    const std::optional<Qid>& sendPrimaryQid);
void WriteMessageSendKey(JsonFragment& json, TrackText sendKey, TrackText status, OptionalQidList toQidList);
void WriteBuildSendKey(JsonFragment& json, TrackText channel, OptionalTaxonomy taxonomy,
    std::optional<int> externalSendId, std::optional<ClientId> fromClientId, std::optional<ClientId> toClientId,
    std::optional<int> toGameId, std::optional<Snid> toSnid, const std::optional<Qid>& toQid);
void WriteRebuildSendKey(JsonFragment& json, TrackText sendKeyOld, TrackText overrideChannel,
    OptionalTaxonomy overrideTaxonomy, std::optional<int> overrideExternalSendId, TrackText overrideKey1,
    TrackText overrideKey2, TrackText overrideKey3, TrackText overrideKey4, TrackText overrideKey5,
    std::optional<bool> setNewSendTime, std::optional<ClientId> overrideFromClientId,
    std::optional<ClientId> overrideToClientId, std::optional<int> overrideToGameId, std::optional<Snid> overrideToSnid,
    const std::optional<Qid>& overrideToQid);
void WriteGoods(JsonFragment& json, TrackText goodsName, GoodsType goodsType, GoodsSubtype goodsSubtype,
    OptionalTaxonomy taxonomy, std::optional<double> amount1, std::optional<double> totalAmount, TrackText currency1,
    TrackText currency2, TrackText currency3, TrackText currency4, TrackText currencyFlow, std::optional<double> value1,
    std::optional<double> value2, std::optional<double> value3, std::optional<double> value4,
    std::optional<double> paidAmount, std::optional<double> paidBalance, std::optional<double> freeAmount,
    std::optional<double> freeBalance, std::optional<double> sampleRate);
void WriteTaxonomy(JsonFragment& json, OptionalTaxonomy taxonomy);
void WriteOverrideTaxonomy(JsonFragment& json, OptionalTaxonomy taxonomy);

// These write nothing for an absent value or an empty text.
void PutIfSet(JsonFragment& json, std::string_view key, TrackText value);
void PutIfSet(JsonFragment& json, std::string_view key, std::optional<int64_t> value, bool asString = false);
void PutIfSet(JsonFragment& json, std::string_view key, std::optional<int> value, bool asString = false);
void PutIfSet(JsonFragment& json, std::string_view key, std::optional<bool> value, bool asString = false);
void PutIfSet(JsonFragment& json, std::string_view key, std::optional<double> value, bool asString = false);
void PutIfSet(JsonFragment& json, std::string_view key, std::optional<DateTime> value);
void PutIfSet(JsonFragment& json, std::string_view key, const std::optional<Snuid>& value);
void PutIfSet(JsonFragment& json, std::string_view key, std::optional<Snid> value, bool asString = false);
void PutIfSet(JsonFragment& json, std::string_view key, const std::optional<Qid>& value, bool asString = false);
void PutIfSet(JsonFragment& json, std::string_view key, std::optional<ClientId> value, bool asString = false);

/// Throws a FormatException for an id that is not a decimal integer.
int64_t qidNumber(const Qid& qid);

} // namespace sdk::TrackUtils
