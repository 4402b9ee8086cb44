// What the economy library reads: the economy service's replies and the signatures over them, and the records that
// it keeps in the stored settings, which anything on the device may have changed.
#include "economy/core/EconomyConfiguration.h"
#include "economy/core/EconomyGameConfigData.h"
#include "economy/core/JsonText.h"
#include "economy/model/Catalog.h"
#include "economy/model/Currency.h"
#include "economy/model/EconomyPlayerData.h"
#include "economy/model/PlayerMessage.h"
#include "economy/model/Purchase.h"
#include "economy/model/TransactionRecord.h"
#include "economy/parser/Parser.h"
#include "economy/storage/CatalogDao.h"
#include "economy/storage/FileUtil.h"
#include "economy/storage/PlayerMessageDao.h"
#include "economy/storage/TransactionHistoryDao.h"
#include "economy/storage/UserAccountDao.h"
#include "platform/base/Files.h"
#include "platform/engine/Engine.h"
#include "platform/storage/Settings.h"
#include "tests/fuzz/targets/FuzzTarget.h"

namespace casino::fuzz {

using namespace economy;

namespace {

/// The library set up as the game sets it up, with its checksums checked or skipped.
void prepareEconomy(bool skipChecksums)
{
    prepareEngine();
    EconomyConfiguration& configuration = EconomyConfiguration::GetInstance();
    // The configuration is a single instance that outlives an input, so only the first call in a
    // process initializes it.
    if (!configuration.IsInitialized())
        configuration.Initialize("1.0", 1, 2, PurchaseProcessingMode::Simulated, "fuzzed-records-key");
    // Set again on every call, because local_record can change the choice from one input to the
    // next and would otherwise read under the flags of the input before.
    configuration.SetGameConfig(
        EconomyGameConfigData(newJsonMap({{"skip_local_storage_checksums", skipChecksums ? "true" : "false"},
                                  {"skip_checksums", skipChecksums ? "true" : "false"}}),
            std::nullopt));
}

Parser::Codes codesOf(const CurrencyList& currencies)
{
    Parser::Codes codes;
    for (const std::shared_ptr<Currency>& currency : currencies) {
        // A null entry is skipped, while a currency without a code still adds an empty string, so
        // the result can be shorter than the list but never longer.
        if (currency)
            codes.push_back(currency->Code().value_or(""));
    }
    return codes;
}

/// Another digest of the same length: one that the service did not give.
std::string forged(std::string digest)
{
    // There is no first character to change here, so an empty digest becomes "0", which still
    // differs from it.
    if (digest.empty())
        return "0";
    // Changing one character is enough to differ from any digest: "a1f" becomes "01f", and "01f"
    // becomes "11f".
    digest[0] = digest[0] == '0' ? '1' : '0';
    return digest;
}

} // namespace

FUZZ_TARGET(economy_wire)
{
    // Checksums are skipped here; signed_response reads replies with them switched on.
    prepareEconomy(true);
    const JsonMap data = JsonText::ReadMap(bytes);
    if (!data)
        return;
    // Asks only that the written text can be read again, not that the two maps are equal.
    require(JsonText::ReadMap(JsonText::Write(data)) != nullptr, "the library reads back the replies that it writes");
    const CurrencyList currencies = Parser::ParseCurrencies(data);
    // The codes come from the same reply, so the parsers below work with the currencies that this
    // input defines, which may be none.
    const Parser::Codes codes = codesOf(currencies);
    Parser::ParseCatalog(data, codes);
    Parser::ParseGoods(data);
    Parser::ParseLastCatalogTimestamp(data);
    Parser::ParseLastGoodsTimestamp(data);
    Parser::ParseCatalogForceUpdateFlag(data);
    Parser::ParseGoodsForceUpdateFlag(data);
    // Adjustments are read only for a reply that yields a transaction.
    if (const std::shared_ptr<TransactionRecord> transaction = Parser::ParseTransaction(data, codes))
        Parser::ParseAdjustments(data, codes);
    Parser::ParseVirtualTransaction(data, codes);
    Parser::ParseVirtualTransactionsData(data);
    Parser::ParseRealMoneyPurchases(data, codes);
    Parser::ParsePlayerMessages(data, codes);
    Parser::ParseTrack(data);
    Parser::ParseServerTime(data);
    Parser::ParseCohorts(data);
    Parser::ParseBuildVersion(data);
    // Player data takes the currencies themselves rather than their codes. The answer of the
    // signature check is dropped, since an arbitrary reply may pass or fail; it only has to
    // return.
    if (const std::shared_ptr<EconomyPlayerData> player = Parser::ParsePlayerData(data, currencies))
        Parser::CheckPlayerDataSignatures(*player);
}

/// A signature that the reply's own digest makes must pass, and any other must not, whatever else the reply holds.
FUZZ_TARGET(signed_response)
{
    prepareEconomy(false);
    const JsonMap data = JsonText::ReadMap(bytes);
    if (!data)
        return;
    const CurrencyList currencies = Parser::ParseCurrencies(data);
    if (const std::shared_ptr<EconomyPlayerData> player = Parser::ParsePlayerData(data, currencies)) {
        // First the signatures that the reply itself brought, where either answer is acceptable.
        // The ones made below replace them.
        Parser::CheckPlayerDataSignatures(*player);
        // The digests are taken over the holdings as parsed, so they match what the check will see
        // even if the parser dropped or changed part of the reply.
        const std::string balances = Parser::CheckSum(Parser::BalanceReceipt(player->Balances()));
        const std::string inventory = Parser::CheckSum(Parser::InventoryReceipt(player->Inventory()));
        const std::string expiries = Parser::CheckSum(Parser::InventoryExpiriesReceipt(player->InventoryExpiries()));
        player->SetBalanceSignature(balances);
        player->SetInventorySignature(inventory);
        player->SetInventoryExpiriesSignature(expiries);
        // All three signatures must be in place before this check, because it covers the balances,
        // the inventory and the expiries together.
        require(Parser::CheckPlayerDataSignatures(*player), "holdings signed with their own digests pass");
        // Only the balance signature changes; the other two still match, so the refusal has to
        // come from the balances.
        player->SetBalanceSignature(forged(balances));
        require(!Parser::CheckPlayerDataSignatures(*player), "balances under another signature are refused");
    }
    const EconomyGameConfigData config = Parser::ParseGameConfig(data);
    Parser::CheckGameConfigDataSignature(config);
    if (config.RawData()) {
        const std::string digest = Parser::CheckSum(Parser::GameConfigReceipt(config.RawData()));
        require(Parser::CheckGameConfigSignature(config.RawData(), digest), "a game config with its digest passes");
    }
    const Parser::Codes codes = codesOf(currencies);
    if (const std::shared_ptr<TransactionRecord> transaction = Parser::ParseTransaction(data, codes)) {
        // The identifier and both lists are taken once, so that the digest and every check below
        // work on the same values.
        const Text id = transaction->TransactionIdentifier;
        const auto currencyAdjustments = transaction->CurrencyAdjustmentRecords();
        const auto goodAdjustments = transaction->GoodAdjustmentRecords();
        // The reply's own signature may or may not match, so this answer is not required to be
        // either.
        Parser::CheckTransactionSignature(
            id, currencyAdjustments, goodAdjustments, Parser::ParseTransactionSignature(data));
        const std::string digest =
            Parser::CheckSum(Parser::TransactionReceipt(id, currencyAdjustments, goodAdjustments));
        require(Parser::CheckTransactionSignature(id, currencyAdjustments, goodAdjustments, digest),
            "a transaction with its digest passes");
        require(!Parser::CheckTransactionSignature(id, currencyAdjustments, goodAdjustments, forged(digest)),
            "a transaction under another signature is refused");
    }
    Parser::ParseRealMoneyPurchases(data, codes);
}

/// The first byte chooses the stored entry, and whether it is read under its checksum, as stored, or bare, as while
/// the game config skips checksums; the rest is the record's text. Each store of the library then reads it back.
FUZZ_TARGET(local_record)
{
    // One byte for the choice and at least one for the record.
    if (bytes.size() < 2)
        return;
    const auto choice = static_cast<unsigned char>(bytes[0]);
    // The top bit means bare, the next one the older key, and the low seven bits, which include
    // that second flag, pick the type. For example 0xC5 is bare, uses the older key, and gives 1 +
    // 69 % 17 = 2.
    const bool bare = choice & 0x80;
    prepareEconomy(bare);
    const std::string file =
        platform::Files::joinPath(platform::Engine::current().options().storageFolder, "fuzzed-records");
    // Removed before it is opened, so that a file left by an earlier run that stopped midway
    // cannot add its entries to this one.
    platform::Files::remove(file);
    platform::Settings::open(file);
    FileUtil& files = FileUtil::GetInstance();
    // The remainder is 0 to 16, so the type's number runs from 1 to 17.
    const auto type = static_cast<FileUtil::DatabaseType>(1 + (choice & 0x7f) % 17);
    const std::string record(bytes.substr(1));
    // An older form keeps each transaction under its own key, named by the identifiers' entry.
    const std::string key = (choice & 0x40) ? "transaction-fuzzed" : files.GetDatabaseFile(type);
    // EncodeString puts the record in the form that is read under a checksum, so changed bytes
    // reach the record's reader instead of failing at the checksum.
    platform::Settings::setString(key, bare ? record : files.EncodeString(record));
    if (key != files.GetDatabaseFile(type)) {
        // The entry lists the identifier "fuzzed", which matches the end of the key above and the
        // one that GetCachedTransactionRecord asks for below.
        platform::Settings::setString(files.GetDatabaseFile(FileUtil::DatabaseType::TransactionIdentifiers),
            files.EncodeString(R"({"fuzzed": true})"));
    }
    files.Read(type);
    files.ReadOne(type);
    // Every store is read whichever type was chosen, so each input also covers stores whose own
    // entry is missing.
    CatalogFileDao().GetCatalog();
    ConfigurationDataFileDao().GetCurrencies();
    GoodsFileDao().GetGoods();
    CountersFileDao().GetCountersCollection();
    PlayerMessageFileDao().GetPlayerMessages();
    TrackingEventFileDao().GetAllEvents();
    UserAccountFileDao account;
    account.GetBalances();
    account.GetInventory();
    account.GetInventoryExpiries();
    account.GetCohorts();
    account.GetCatalogTimestamp();
    account.GetGoodsTimestamp();
    account.GetLoginIdentification();
    account.GetTrack();
    account.GetServerTimeOffset();
    // One history object serves all four reads, so whatever it keeps from one is there for the
    // next.
    TransactionHistoryFileDao history;
    history.GetTransactionRecords();
    history.GetItemPurchaseQueue();
    history.GetDistinctTransactionIds();
    history.GetCachedTransactionRecord("fuzzed");
    // The settings are moved off the file before it is removed; in the other order they would
    // still be open on it.
    platform::Settings::open({});
    platform::Files::remove(file);
}

} // namespace casino::fuzz
