/*
 * Writes the members of each kind of tracking call into a JsonFragment supplied by the caller. No
 * function here begins or ends the enclosing object, so a fragment can be embedded wherever bare
 * members are expected. Required values go straight to Put, while optional ones pass through the
 * PutIfSet overloads, which omit what is unset. Taxonomies, qid lists and goods have shared
 * helpers. An exception can leave a fragment partly written, in which case it should be dropped.
 */
#include "sdk/tracking/TrackUtils.h"

#include "platform/base/Strings.h"
#include "sdk/tracking/TrackServiceConstants.h"
#include "sdk/util/Exception.h"
#include "sdk/util/TextForm.h"

namespace sdk::TrackUtils {

namespace Keys = TrackServiceConstants;

namespace {

// Names the asString argument at the call sites, where a bare true would say nothing.
constexpr bool asText = true;

// Records the moment the members are written, not the moment they are posted. A call that waits in
// a batch therefore keeps its original time.
void putDeviceTime(JsonFragment& json)
{
    json.Put(Keys::ClientDeviceTs, TimeUtil::CurrentTimestamp());
}

// Requires a list: a missing one throws with the key as argument name, while an empty one is
// written as an empty array. The ids are written as text, so 12 and 34 give ["12","34"] and need
// not be numeric.
void putQids(JsonFragment& json, const char* key, OptionalQidList qids)
{
    if (!qids)
        throw ArgumentNullException(key);
    json.ObjectKey(key);
    json.ArrayBegin();
    for (const Qid& qid : *qids)
        json.Write(qid.ToString());
    json.ArrayEnd();
}

// Pairs the values with the keys by position, so the third value goes under keys[2]. Nothing is
// skipped, since omitting one would be indistinguishable from a value never given. Works for texts
// and numbers alike through the auto parameters.
void putNumbered(JsonFragment& json, const auto& keys, const auto& values, const char* argumentName)
{
    // Checked before the loop, so keys[i] stays within bounds and an oversized list writes none of
    // its values. The limit is the length of the key table; the message spells the number out and
    // has to change along with the table.
    if (values.size() > keys.size())
        throw ArgumentOutOfRangeException("A call takes at most eight values of a kind.", argumentName);
    for (size_t i = 0; i < values.size(); ++i)
        json.Put(keys[i], values[i]);
}

} // namespace

// Parses the qid's text, so "123" gives 123. Text that is not a number, or one too large for the
// type, throws instead of yielding a substitute.
int64_t qidNumber(const Qid& qid)
{
    if (const auto number = platform::tryParseLong(qid.ToString()))
        return *number;
    throw FormatException("The qid is not a number: " + qid.ToString());
}

// Treats empty text like a missing one and leaves the key out. A text that must appear even when
// empty should go to Put directly.
void PutIfSet(JsonFragment& json, std::string_view key, TrackText value)
{
    if (value && !value->empty())
        json.Put(key, *value);
}

// Presence alone decides, so zero is written. With asString, 5 becomes "5".
void PutIfSet(JsonFragment& json, std::string_view key, std::optional<int64_t> value, bool asString)
{
    if (value)
        asString ? json.Put(key, std::to_string(*value)) : json.Put(key, *value);
}

void PutIfSet(JsonFragment& json, std::string_view key, std::optional<int> value, bool asString)
{
    // The conversion to a 64-bit optional keeps an unset value unset and selects the overload
    // above. Passing value as it is would pick this same overload again and recurse without end.
    PutIfSet(json, key, std::optional<int64_t>(value), asString);
}

// False is a value of its own and is written; only an unset flag is left out.
void PutIfSet(JsonFragment& json, std::string_view key, std::optional<bool> value, bool asString)
{
    if (value)
        asString ? json.Put(key, *value ? "true" : "false") : json.Put(key, *value);
}

// Text comes from toText, so a change to that helper also alters the numbers sent as strings.
void PutIfSet(JsonFragment& json, std::string_view key, std::optional<double> value, bool asString)
{
    if (value)
        asString ? json.Put(key, toText(*value)) : json.Put(key, *value);
}

// Goes through the same DateTimeToTimestamp conversion as WriteCount, so the dates written by both
// have one format.
void PutIfSet(JsonFragment& json, std::string_view key, std::optional<DateTime> value)
{
    if (value)
        json.Put(key, TimeUtil::DateTimeToTimestamp(*value));
}

// There is no choice of form here: this id is written as text whenever it is set.
void PutIfSet(JsonFragment& json, std::string_view key, const std::optional<Snuid>& value)
{
    if (value)
        json.Put(key, value->ToString());
}

// Reduces the enum to its number and hands it to the int overload, which widens it in turn. A
// network with value 1 is thus written as 1, or as "1" with asString.
void PutIfSet(JsonFragment& json, std::string_view key, std::optional<Snid> value, bool asString)
{
    if (value)
        PutIfSet(json, key, std::optional(static_cast<int>(*value)), asString);
}

// The form decides whether this can fail: as text, any qid is accepted, but as a number a
// non-numeric one throws a FormatException from qidNumber.
void PutIfSet(JsonFragment& json, std::string_view key, const std::optional<Qid>& value, bool asString)
{
    if (value)
        asString ? json.Put(key, value->ToString()) : json.Put(key, qidNumber(*value));
}

// Takes the same route through the int overload as the Snid version.
void PutIfSet(JsonFragment& json, std::string_view key, std::optional<ClientId> value, bool asString)
{
    if (value)
        PutIfSet(json, key, std::optional(static_cast<int>(*value)), asString);
}

// Each level is optional by itself, and gaps are allowed: with only Kingdom and Class set, exactly
// those two members appear. A missing taxonomy writes nothing.
void WriteTaxonomy(JsonFragment& json, OptionalTaxonomy taxonomy)
{
    if (!taxonomy)
        return;
    PutIfSet(json, Keys::Kingdom, taxonomy->Kingdom);
    PutIfSet(json, Keys::Phylum, taxonomy->Phylum);
    PutIfSet(json, Keys::Class, taxonomy->Class);
    PutIfSet(json, Keys::Family, taxonomy->Family);
    PutIfSet(json, Keys::Genus, taxonomy->Genus);
}

// Mirrors WriteTaxonomy under the override keys, so a level added to one normally belongs in the
// other too.
void WriteOverrideTaxonomy(JsonFragment& json, OptionalTaxonomy taxonomy)
{
    if (!taxonomy)
        return;
    PutIfSet(json, Keys::OverrideKingdom, taxonomy->Kingdom);
    PutIfSet(json, Keys::OverridePhylum, taxonomy->Phylum);
    PutIfSet(json, Keys::OverrideClass, taxonomy->Class);
    PutIfSet(json, Keys::OverrideFamily, taxonomy->Family);
    PutIfSet(json, Keys::OverrideGenus, taxonomy->Genus);
}

// The trace for type "count" reads the counter back under this same key, so the two uses have to
// stay in step.
void WriteCount(JsonFragment& json, TrackText counter, std::optional<int> value, OptionalTaxonomy taxonomy,
    TrackText attribute, std::optional<bool> sampleByUser, std::optional<double> sampleRate,
    std::optional<DateTime> overrideFromTime)
{
    json.Put(Keys::Counter, counter);
    // An override time takes the place of the current time under the device timestamp key; it does
    // not get a member of its own.
    json.Put(
        Keys::ClientDeviceTs, TimeUtil::DateTimeToTimestamp(overrideFromTime.value_or(TimeUtil::CurrentDateTime())));
    PutIfSet(json, Keys::Value, value);
    PutIfSet(json, Keys::Attribute, attribute);
    PutIfSet(json, Keys::SampleByUser, sampleByUser);
    PutIfSet(json, Keys::SampleRate, sampleRate);
    WriteTaxonomy(json, taxonomy);
}

// Either list may be empty and then adds nothing. The texts are written before the numbers are
// checked, so too many numbers throw after the texts are already in the fragment.
void WriteCountDetail(JsonFragment& json, const TrackTextList& stringValues, const std::vector<int>& numberValues,
    std::optional<bool> sampleByUser, std::optional<double> sampleRate)
{
    putDeviceTime(json);
    PutIfSet(json, Keys::SampleByUser, sampleByUser);
    PutIfSet(json, Keys::SampleRate, sampleRate);
    putNumbered(json, Keys::StringNames, stringValues, "stringValues");
    putNumbered(json, Keys::NumberNames, numberValues, "numberValues");
}

// Carries no device timestamp. The trace for "perf" looks up the metric and the value, and the
// latter may be absent.
void WritePerf(JsonFragment& json, PerfMetric metric, std::optional<int> value, OptionalTaxonomy taxonomy,
    std::optional<bool> sampleByUser, std::optional<double> sampleRate)
{
    json.Put(Keys::Metric, TrackEnums::StringValue(metric));
    PutIfSet(json, Keys::Value, value);
    PutIfSet(json, Keys::SampleByUser, sampleByUser);
    PutIfSet(json, Keys::SampleRate, sampleRate);
    WriteTaxonomy(json, taxonomy);
}

// Value1 and Value2 are integers for this kind; WriteAssociate uses the same keys with other
// types.
void WriteLanguage(JsonFragment& json, TrackText language, std::optional<int> value1, std::optional<int> value2,
    OptionalTaxonomy taxonomy, std::optional<bool> isChanged)
{
    json.Put(Keys::Language, language);
    putDeviceTime(json);
    PutIfSet(json, Keys::Value1, value1);
    PutIfSet(json, Keys::Value2, value2);
    PutIfSet(json, Keys::IsChanged, isChanged);
    WriteTaxonomy(json, taxonomy);
}

// The count is required, so a player with no friends is reported as 0 rather than left out.
void WriteNumFriends(JsonFragment& json, NumFriendsMetric metric, int numFriends, TrackText experimentName)
{
    json.Put(Keys::Metric, TrackEnums::StringValue(metric));
    json.Put(Keys::NumFriends, numFriends);
    putDeviceTime(json);
    PutIfSet(json, Keys::ExperimentName, experimentName);
}

// The parameters up to timezone are written unconditionally and the later ones only when set. Many
// neighbours share the type TrackText, so swapped arguments would compile and end up under the
// wrong keys.
void WriteDemographic(JsonFragment& json, int age, TrackText firstName, TrackText lastName, TrackText userName,
    Gender gender, TrackText email, TrackText locale, TrackText timezone, std::optional<int> ageMax,
    std::optional<int> ageMin, std::optional<DateTime> birthdate, TrackText city, TrackText state, TrackText country,
    TrackText zip, TrackText ip, TrackText ipCountry, TrackText phone, TrackText pictureUrl,
    std::optional<bool> emailStatus, TrackText education)
{
    json.Put(Keys::Age, age);
    json.Put(Keys::FirstName, firstName);
    json.Put(Keys::LastName, lastName);
    json.Put(Keys::UserName, userName);
    json.Put(Keys::Gender, TrackEnums::StringValue(gender));
    json.Put(Keys::Email, email);
    json.Put(Keys::Locale, locale);
    json.Put(Keys::Timezone, timezone);
    putDeviceTime(json);
    // The age limits are sent as text, although the age itself is sent as a number.
    PutIfSet(json, Keys::AgeMax, ageMax, asText);
    PutIfSet(json, Keys::AgeMin, ageMin, asText);
    PutIfSet(json, Keys::City, city);
    PutIfSet(json, Keys::State, state);
    PutIfSet(json, Keys::Country, country);
    PutIfSet(json, Keys::Zip, zip);
    PutIfSet(json, Keys::IP, ip);
    PutIfSet(json, Keys::IPCountry, ipCountry);
    PutIfSet(json, Keys::Phone, phone);
    PutIfSet(json, Keys::PictureUrl, pictureUrl);
    PutIfSet(json, Keys::EmailStatus, emailStatus);
    PutIfSet(json, Keys::Education, education);
    // A calendar date such as 1990-05-04, unlike the other dates in these calls, which are written
    // as timestamps.
    if (birthdate)
        json.Put(Keys::BirthDate, birthdate->toString("yyyy-MM-dd"));
}

// Every member is optional and there is no device timestamp, so a call with nothing set leaves the
// fragment untouched.
void WriteAuth(JsonFragment& json, TrackText authFlow, std::optional<DateTime> authTime, TrackText ip,
    std::optional<bool> ssoStatus, const std::optional<Snuid>& connectedSnUid, std::optional<Snid> connectedSnid,
    const std::optional<Qid>& connectedQid, TrackText sessionId)
{
    PutIfSet(json, Keys::AuthFlow, authFlow);
    PutIfSet(json, Keys::AuthTime, authTime);
    // Sent as the text "true" or "false" and not as a JSON boolean.
    PutIfSet(json, Keys::SsoStatus, ssoStatus, asText);
    PutIfSet(json, Keys::IP, ip);
    PutIfSet(json, Keys::ConnectedSnUid, connectedSnUid);
    PutIfSet(json, Keys::ConnectedSnid, connectedSnid);
    // Text form lets a non-numeric qid from the connected network pass without an exception.
    PutIfSet(json, Keys::ConnectedQid, connectedQid, asText);
    PutIfSet(json, Keys::SessionId, sessionId);
}

// The types alternate by key: Value1 and Value4 are texts, Value2 and Value3 are 64-bit integers.
// The first is written even when empty, while an empty Value4 is omitted.
void WriteAssociate(JsonFragment& json, TrackText attribute, TrackText value1, OptionalTaxonomy taxonomy,
    std::optional<int64_t> value2, std::optional<int64_t> value3, TrackText value4)
{
    json.Put(Keys::Attribute, attribute);
    json.Put(Keys::Value1, value1);
    putDeviceTime(json);
    WriteTaxonomy(json, taxonomy);
    PutIfSet(json, Keys::Value2, value2);
    PutIfSet(json, Keys::Value3, value3);
    PutIfSet(json, Keys::Value4, value4);
}

// Only the device timestamp is certain to be present. fromTs is a separate member and does not
// replace it.
void WriteVisit(JsonFragment& json, std::optional<bool> isActive, OptionalTaxonomy taxonomy, TrackText channel,
    const std::optional<Qid>& fromQid, std::optional<Snid> fromSnid, std::optional<DateTime> fromTs,
    std::optional<int> externalSendId)
{
    putDeviceTime(json);
    PutIfSet(json, Keys::Channel, channel);
    PutIfSet(json, Keys::IsActive, isActive);
    // As text, so this qid is not required to be numeric.
    PutIfSet(json, Keys::FromQid, fromQid, asText);
    PutIfSet(json, Keys::FromSnid, fromSnid);
    PutIfSet(json, Keys::FromTs, fromTs);
    PutIfSet(json, Keys::ExternalSendId, externalSendId);
    WriteTaxonomy(json, taxonomy);
}

void WriteSession(JsonFragment& json, DateTime startTs, DateTime endTs, std::optional<DateTime> activeTime,
    OptionalTaxonomy taxonomy, TrackText attribute1)
{
    // Wrapping the plain dates in an optional sends them through the timestamp overload; being
    // always set, both are always written.
    PutIfSet(json, Keys::StartTs, std::optional(startTs));
    PutIfSet(json, Keys::EndTs, std::optional(endTs));
    putDeviceTime(json);
    PutIfSet(json, Keys::Attribute1, attribute1);
    // Declared as a DateTime, so it is converted as a point in time and not as a length.
    PutIfSet(json, Keys::ActiveTime, activeTime);
    WriteTaxonomy(json, taxonomy);
}

// Here the channel is required and the send key optional; WriteInstallSendKey is for an install
// known by its key.
void WriteInstall(JsonFragment& json, TrackText channel, TrackText sendKey, OptionalTaxonomy taxonomy,
    std::optional<int> externalSendId)
{
    json.Put(Keys::Channel, channel);
    putDeviceTime(json);
    WriteTaxonomy(json, taxonomy);
    PutIfSet(json, Keys::ExternalSendId, externalSendId);
    PutIfSet(json, Keys::SendKey, sendKey);
}

void WriteInstallSendKey(JsonFragment& json, TrackText sendKey, std::optional<int> externalSendId)
{
    json.Put(Keys::SendKey, sendKey);
    putDeviceTime(json);
    PutIfSet(json, Keys::ExternalSendId, externalSendId);
}

// With no taxonomy, the device timestamp is the only member.
void WritePreinstall(JsonFragment& json, OptionalTaxonomy taxonomy)
{
    putDeviceTime(json);
    WriteTaxonomy(json, taxonomy);
}

// Writes the same members as WriteInstallSendKey. The fragment does not show which kind it belongs
// to; that is told by the call's type.
void WritePreinstallSendKey(JsonFragment& json, TrackText sendKey, std::optional<int> externalSendId)
{
    json.Put(Keys::SendKey, sendKey);
    putDeviceTime(json);
    PutIfSet(json, Keys::ExternalSendId, externalSendId);
}

void WriteUninstall(JsonFragment& json)
{
    putDeviceTime(json);
}

// The target list is mandatory, and a missing one throws after the action has been written. An
// empty list is accepted.
void WriteSocial(JsonFragment& json, TrackText action, OptionalQidList targetQidList, OptionalTaxonomy taxonomy,
    TrackText actionObject, std::optional<int> amount, TrackText attribute1, std::optional<bool> sampleByUser,
    std::optional<double> sampleRate, std::optional<ClientId> targetClientId, std::optional<int> targetGameId,
    std::optional<Snid> targetSnid)
{
    json.Put(Keys::Action, action);
    putQids(json, Keys::TargetQidList, targetQidList);
    PutIfSet(json, Keys::Amount, amount);
    PutIfSet(json, Keys::ActionObject, actionObject);
    PutIfSet(json, Keys::Attribute1, attribute1);
    PutIfSet(json, Keys::SampleByUser, sampleByUser);
    PutIfSet(json, Keys::SampleRate, sampleRate);
    PutIfSet(json, Keys::TargetClientId, targetClientId);
    PutIfSet(json, Keys::TargetGameId, targetGameId);
    PutIfSet(json, Keys::TargetSnid, targetSnid);
    WriteTaxonomy(json, taxonomy);
}

// Describes the network being left. The one now in use is added at submission by writeTail, from
// the session. Value2 is a number here and Value3 a text, whereas WriteAssociate puts an integer
// under Value3.
void WriteSocialNetworkTransition(JsonFragment& json, Snid priorSnid, const Qid& priorQid)
{
    json.Put(Keys::Value2, static_cast<int>(priorSnid));
    json.Put(Keys::Value3, priorQid.ToString());
}

// The value is a text and is written unconditionally, unlike the optional integer that WriteCount
// puts under the same key.
void WriteMilestone(JsonFragment& json, TrackText milestone, TrackText value)
{
    json.Put(Keys::Milestone, milestone);
    json.Put(Keys::Value, value);
    putDeviceTime(json);
}

// The level is written whatever its value, zero included, and the trace for "level" reads it back.
void WriteLevel(JsonFragment& json, int level)
{
    json.Put(Keys::Level, level);
    putDeviceTime(json);
}

// Adds the two purchase-only members to what WriteGoods writes.
void WriteGoodsPurchase(JsonFragment& json, TrackText goodsName, GoodsType goodsType, GoodsSubtype goodsSubtype,
    OptionalTaxonomy taxonomy, std::optional<double> amount1, std::optional<double> totalAmount, TrackText currency1,
    TrackText currency2, TrackText currency3, TrackText currency4, TrackText currencyFlow, std::optional<double> value1,
    std::optional<double> value2, std::optional<double> value3, std::optional<double> value4,
    std::optional<double> paidAmount, std::optional<double> paidBalance, std::optional<double> freeAmount,
    std::optional<double> freeBalance, std::optional<double> sampleRate, TrackText itemCode, TrackText imageUrl)
{
    // The arguments are positional, with long runs of equal types, so their order must match
    // WriteGoods exactly; the compiler would not notice two exchanged amounts or currencies.
    WriteGoods(json, goodsName, goodsType, goodsSubtype, taxonomy, amount1, totalAmount, currency1, currency2,
        currency3, currency4, currencyFlow, value1, value2, value3, value4, paidAmount, paidBalance, freeAmount,
        freeBalance, sampleRate);
    PutIfSet(json, Keys::ItemCode, itemCode);
    PutIfSet(json, Keys::ImageUrl, imageUrl);
}

// Shares WriteGoods with the purchase, so a member added there shows up in both kinds. Only the
// use type is specific to this one.
void WriteGoodsUse(JsonFragment& json, TrackText goodsName, GoodsType goodsType, GoodsSubtype goodsSubtype,
    OptionalTaxonomy taxonomy, std::optional<double> amount1, std::optional<double> totalAmount, TrackText currency1,
    TrackText currency2, TrackText currency3, TrackText currency4, TrackText currencyFlow, std::optional<double> value1,
    std::optional<double> value2, std::optional<double> value3, std::optional<double> value4,
    std::optional<double> paidAmount, std::optional<double> paidBalance, std::optional<double> freeAmount,
    std::optional<double> freeBalance, std::optional<double> sampleRate, TrackText useType)
{
    WriteGoods(json, goodsName, goodsType, goodsSubtype, taxonomy, amount1, totalAmount, currency1, currency2,
        currency3, currency4, currencyFlow, value1, value2, value3, value4, paidAmount, paidBalance, freeAmount,
        freeBalance, sampleRate);
    PutIfSet(json, Keys::UseType, useType);
}

// Amounts are whole numbers here, while the goods calls take doubles. The first amount and
// currency are required, and the further ones are each optional without regard to one another.
void WriteEconomy(JsonFragment& json, int amount1, TrackText currency1, OptionalTaxonomy taxonomy, TrackText currency2,
    TrackText currency3, TrackText currency4, TrackText currencyFlow, std::optional<int> amount2,
    std::optional<int> amount3, std::optional<int> amount4, std::optional<int> totalAmount)
{
    json.Put(Keys::Amount1, amount1);
    json.Put(Keys::Currency1, currency1);
    putDeviceTime(json);
    PutIfSet(json, Keys::TotalAmount, totalAmount);
    PutIfSet(json, Keys::Currency2, currency2);
    PutIfSet(json, Keys::Currency3, currency3);
    PutIfSet(json, Keys::Currency4, currency4);
    PutIfSet(json, Keys::CurrencyFlow, currencyFlow);
    PutIfSet(json, Keys::Amount2, amount2);
    PutIfSet(json, Keys::Amount3, amount3);
    PutIfSet(json, Keys::Amount4, amount4);
    WriteTaxonomy(json, taxonomy);
}

// Takes two taxonomy levels as separate texts and not as a taxonomy, so the deeper levels cannot
// be given for this kind.
void WritePayment(JsonFragment& json, int amount1, TrackText currency1, Provider provider, TrackText transId,
    TrackText status, TrackText kingdom, TrackText phylum, std::optional<int> amount2)
{
    json.Put(Keys::Amount1, amount1);
    json.Put(Keys::Currency1, currency1);
    json.Put(Keys::Provider, TrackEnums::StringValue(provider));
    putDeviceTime(json);
    PutIfSet(json, Keys::TransId, transId);
    PutIfSet(json, Keys::Status, status);
    PutIfSet(json, Keys::Kingdom, kingdom);
    PutIfSet(json, Keys::Phylum, phylum);
    PutIfSet(json, Keys::Amount2, amount2);
}

// The user agent is written even when empty; the details drawn out beside it appear only when set.
// No device timestamp is included.
void WriteUserAgent(
    JsonFragment& json, TrackText userAgent, TrackText browser, TrackText version, TrackText os, TrackText locale)
{
    json.Put(Keys::UserAgent, userAgent);
    PutIfSet(json, Keys::Browser, browser);
    PutIfSet(json, Keys::Version, version);
    PutIfSet(json, Keys::Os, os);
    PutIfSet(json, Keys::Locale, locale);
}

// The recipients come first, so a missing list throws before this function has written anything.
void WriteMessage(JsonFragment& json, OptionalQidList toQidList, TrackText channel, TrackText sendKey,
    TrackText overrideKey1, TrackText overrideKey2, TrackText overrideKey3, TrackText overrideKey4,
    TrackText overrideKey5, std::optional<DateTime> overrideFromTime, std::optional<int> overrideExternalSendId,
    OptionalTaxonomy overrideTaxonomy, std::optional<ClientId> overrideToClientId, std::optional<int> overrideToGameId,
    std::optional<Snid> overrideToSnid, TrackText status)
{
    putQids(json, Keys::ToQIDList, toQidList);
    json.Put(Keys::Channel, channel);
    putDeviceTime(json);
    PutIfSet(json, Keys::SendKey, sendKey);
    PutIfSet(json, Keys::OverrideKey1, overrideKey1);
    PutIfSet(json, Keys::OverrideKey2, overrideKey2);
    PutIfSet(json, Keys::OverrideKey3, overrideKey3);
    PutIfSet(json, Keys::OverrideKey4, overrideKey4);
    PutIfSet(json, Keys::OverrideKey5, overrideKey5);
    // Has its own key and leaves the device timestamp at the current time, in contrast to
    // WriteCount, where the override replaces it.
    PutIfSet(json, Keys::OverrideFromTime, overrideFromTime);
    PutIfSet(json, Keys::OverrideExternalSendId, overrideExternalSendId);
    PutIfSet(json, Keys::OverrideToClientId, overrideToClientId);
    PutIfSet(json, Keys::OverrideToGameId, overrideToGameId);
    PutIfSet(json, Keys::OverrideToSnid, overrideToSnid);
    PutIfSet(json, Keys::Status, status);
    WriteOverrideTaxonomy(json, overrideTaxonomy);
}

// The send key is required. The sender's primary network and qid come from the arguments, while
// writeTail later adds the session's pair under the target keys.
void WriteMessageClickSendKey(JsonFragment& json, TrackText sendKey, TrackText clickType1, TrackText clickType2,
    TrackText clickType3, std::optional<Snid> sendPrimarySnid, const std::optional<Qid>& sendPrimaryQid)
{
    json.Put(Keys::SendKey, sendKey);
    putDeviceTime(json);
    PutIfSet(json, Keys::ClickType1, clickType1);
    PutIfSet(json, Keys::ClickType2, clickType2);
    PutIfSet(json, Keys::ClickType3, clickType3);
    PutIfSet(json, Keys::SendPrimarySn, sendPrimarySnid);
    PutIfSet(json, Keys::SendPrimaryQid, sendPrimaryQid);
}

// Everything except the device timestamp is optional, including the send key, which lets a click
// be described by overrides alone.
void WriteMessageClick(JsonFragment& json, TrackText sendKey, TrackText overrideChannel, TrackText overrideKey1,
    TrackText overrideKey2, TrackText overrideKey3, TrackText overrideKey4, TrackText overrideKey5,
    TrackText clickType1, TrackText clickType2, TrackText clickType3, OptionalTaxonomy overrideTaxonomy,
    std::optional<int> overrideExternalSendId, std::optional<Snid> overrideFromSnid,
    const std::optional<Qid>& overrideFromQid, std::optional<Snid> sendPrimarySnid,
    const std::optional<Qid>& sendPrimaryQid)
{
    putDeviceTime(json);
    PutIfSet(json, Keys::SendKey, sendKey);
    PutIfSet(json, Keys::OverrideChannel, overrideChannel);
    PutIfSet(json, Keys::OverrideKey1, overrideKey1);
    PutIfSet(json, Keys::OverrideKey2, overrideKey2);
    PutIfSet(json, Keys::OverrideKey3, overrideKey3);
    PutIfSet(json, Keys::OverrideKey4, overrideKey4);
    PutIfSet(json, Keys::OverrideKey5, overrideKey5);
    PutIfSet(json, Keys::ClickType1, clickType1);
    PutIfSet(json, Keys::ClickType2, clickType2);
    PutIfSet(json, Keys::ClickType3, clickType3);
    PutIfSet(json, Keys::OverrideExternalSendId, overrideExternalSendId);
    PutIfSet(json, Keys::OverrideFromSnid, overrideFromSnid);
    PutIfSet(json, Keys::OverrideFromQid, overrideFromQid);
    PutIfSet(json, Keys::SendPrimarySn, sendPrimarySnid);
    PutIfSet(json, Keys::SendPrimaryQid, sendPrimaryQid);
    WriteOverrideTaxonomy(json, overrideTaxonomy);
}

// Accepts a missing recipient list, unlike WriteMessage.
void WriteMessageSendKey(JsonFragment& json, TrackText sendKey, TrackText status, OptionalQidList toQidList)
{
    json.Put(Keys::SendKey, sendKey);
    json.Put(Keys::Status, status);
    putDeviceTime(json);
    // The guard is needed because putQids throws on a missing list. An empty list passes it and is
    // written as an empty array.
    if (toQidList)
        putQids(json, Keys::ToQIDList, toQidList);
}

// Adds members to the object begun by TrackServiceJson::BuildSendKey, which still lacks the
// caller's ids when this returns. The channel is required; an unset recipient or sender detail is
// left out.
void WriteBuildSendKey(JsonFragment& json, TrackText channel, OptionalTaxonomy taxonomy,
    std::optional<int> externalSendId, std::optional<ClientId> fromClientId, std::optional<ClientId> toClientId,
    std::optional<int> toGameId, std::optional<Snid> toSnid, const std::optional<Qid>& toQid)
{
    json.Put(Keys::Channel, channel);
    WriteTaxonomy(json, taxonomy);
    PutIfSet(json, Keys::ExternalSendId, externalSendId);
    PutIfSet(json, Keys::FromClientID, fromClientId);
    PutIfSet(json, Keys::ToClientId, toClientId);
    PutIfSet(json, Keys::ToGameId, toGameId);
    PutIfSet(json, Keys::ToSnid, toSnid);
    PutIfSet(json, Keys::ToQid, toQid);
}

// Only the old key is required; an override that is not set is omitted, so the request names just
// the parts to be changed.
void WriteRebuildSendKey(JsonFragment& json, TrackText sendKeyOld, TrackText overrideChannel,
    OptionalTaxonomy overrideTaxonomy, std::optional<int> overrideExternalSendId, TrackText overrideKey1,
    TrackText overrideKey2, TrackText overrideKey3, TrackText overrideKey4, TrackText overrideKey5,
    std::optional<bool> setNewSendTime, std::optional<ClientId> overrideFromClientId,
    std::optional<ClientId> overrideToClientId, std::optional<int> overrideToGameId, std::optional<Snid> overrideToSnid,
    const std::optional<Qid>& overrideToQid)
{
    json.Put(Keys::SendKeyOld, sendKeyOld);
    WriteOverrideTaxonomy(json, overrideTaxonomy);
    PutIfSet(json, Keys::OverrideChannel, overrideChannel);
    PutIfSet(json, Keys::OverrideExternalSendId, overrideExternalSendId);
    // False is written too, so an explicit refusal of a new send time stays distinct from no
    // choice at all.
    PutIfSet(json, Keys::SetNewSendTime, setNewSendTime);
    PutIfSet(json, Keys::OverrideKey1, overrideKey1);
    PutIfSet(json, Keys::OverrideKey2, overrideKey2);
    PutIfSet(json, Keys::OverrideKey3, overrideKey3);
    PutIfSet(json, Keys::OverrideKey4, overrideKey4);
    PutIfSet(json, Keys::OverrideKey5, overrideKey5);
    PutIfSet(json, Keys::OverrideFromClientId, overrideFromClientId);
    PutIfSet(json, Keys::OverrideToClientId, overrideToClientId);
    PutIfSet(json, Keys::OverrideToGameId, overrideToGameId);
    PutIfSet(json, Keys::OverrideToSnid, overrideToSnid);
    PutIfSet(json, Keys::OverrideToQid, overrideToQid);
}

// Writes the members common to buying and using goods. Name, type and subtype are required, the
// enums being turned into their text by StringValue. No device timestamp is written, so neither
// goods kind carries one.
void WriteGoods(JsonFragment& json, TrackText goodsName, GoodsType goodsType, GoodsSubtype goodsSubtype,
    OptionalTaxonomy taxonomy, std::optional<double> amount1, std::optional<double> totalAmount, TrackText currency1,
    TrackText currency2, TrackText currency3, TrackText currency4, TrackText currencyFlow, std::optional<double> value1,
    std::optional<double> value2, std::optional<double> value3, std::optional<double> value4,
    std::optional<double> paidAmount, std::optional<double> paidBalance, std::optional<double> freeAmount,
    std::optional<double> freeBalance, std::optional<double> sampleRate)
{
    json.Put(Keys::GoodsName, goodsName);
    json.Put(Keys::GoodsType, TrackEnums::StringValue(goodsType));
    json.Put(Keys::GoodsSubtype, TrackEnums::StringValue(goodsSubtype));
    // Amounts and balances are omitted only when unset; a balance of 0 is written.
    PutIfSet(json, Keys::Amount1, amount1);
    PutIfSet(json, Keys::TotalAmount, totalAmount);
    PutIfSet(json, Keys::Currency1, currency1);
    PutIfSet(json, Keys::Currency2, currency2);
    PutIfSet(json, Keys::Currency3, currency3);
    PutIfSet(json, Keys::Currency4, currency4);
    PutIfSet(json, Keys::CurrencyFlow, currencyFlow);
    PutIfSet(json, Keys::SampleRate, sampleRate);
    PutIfSet(json, Keys::Value1, value1);
    PutIfSet(json, Keys::Value2, value2);
    PutIfSet(json, Keys::Value3, value3);
    PutIfSet(json, Keys::Value4, value4);
    PutIfSet(json, Keys::PaidAmount, paidAmount);
    PutIfSet(json, Keys::PaidBalance, paidBalance);
    PutIfSet(json, Keys::FreeAmount, freeAmount);
    PutIfSet(json, Keys::FreeBalance, freeBalance);
    WriteTaxonomy(json, taxonomy);
}

} // namespace sdk::TrackUtils
