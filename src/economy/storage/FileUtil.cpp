/*
 * Turns JSON records into text entries of the stored settings and back. A write serialises the
 * record, passes it through EncodeString, sets the entry and saves; a read fetches the entry,
 * passes it through DecodeString and parses what comes out. The overloads by type turn the type
 * into a key with GetDatabaseFile, so both forms end in the same code. Reads and writes of the
 * settings run inside onSettings, so a settings fault costs a warning and leaves the read with its
 * default result. Packaged resources and plain files take their own path, without settings or
 * checksum.
 */
#include "economy/storage/FileUtil.h"

#include "economy/core/EconomyConfiguration.h"
#include "economy/core/EconomyLog.h"
#include "economy/core/JsonText.h"
#include "economy/model/SerializingConstants.h"
#include "economy/parser/Parser.h"
#include "platform/base/Fault.h"
#include "platform/base/Files.h"
#include "platform/base/Hashes.h"
#include "platform/storage/Resources.h"
#include "platform/storage/Settings.h"

namespace economy {

using namespace platform;

namespace {

// Records never hold a raw line feed, since their text escapes everything outside printable ASCII.
constexpr char lineSeparator = '\n';

/// Runs a step on the stored settings; their own fault becomes a warning, and anything else reaches the caller.
template <typename Step>
bool onSettings(const std::string& warning, Step step)
{
    try {
        // Nothing is rolled back on a fault: when the save fails, the value set just before it has
        // already been handed to the settings.
        step();
        return true;
    } catch (const Fault& fault) {
        EconomyLog::w(FileUtil::LOG_TAG, warning + ": " + fault.what());
        return false;
    }
}

std::string storedValue(const std::string& key)
{
    // A missing key gives the empty text, which DecodeString passes on as an empty payload, so
    // absence needs no separate handling in the readers.
    return Settings::has(key) ? Settings::getString(key) : std::string();
}

JsonMap emptyRecord()
{
    // Makes a new map on each call, because JsonMap is a handle: with a shared one, a caller's
    // changes would show up in later reads.
    return newJsonMap();
}

} // namespace

FileUtil& FileUtil::GetInstance()
{
    static FileUtil instance;
    return instance;
}

std::string FileUtil::GetDatabaseFile(DatabaseType type) const
{
    // The key comes from the enumerator's name, not its number. Renaming an enumerator therefore
    // leaves its stored data behind under the old key, while renumbering does not.
    return enumName(type) + "." + fileExtension;
}

bool FileUtil::checksumsSkipped()
{
    return EconomyConfiguration::GetInstance().GameConfig().SkipLocalStorageChecksums();
}

JsonValues FileUtil::Read(DatabaseType type)
{
    JsonValues records;
    onSettings("Could not Read from player prefs " + enumName(type), [&] {
        // One checksum covers the whole list, so a single altered character loses all the records
        // and not just its own line.
        const std::string payload = DecodeString(storedValue(GetDatabaseFile(type)));
        // The text after the last separator is not a whole record: a list written here always ends with one.
        std::size_t start = 0;
        // For the payload {}\n{}\n the separators are at 2 and 5: the first pass takes characters
        // 0 to 1, the second 3 to 4, and the search from 6 finds nothing and ends the loop.
        for (std::size_t end; (end = payload.find(lineSeparator, start)) != std::string::npos; start = end + 1) {
            // A line that does not parse as an object is left out and the others are kept, so the
            // list can be shorter than the number of lines.
            if (JsonMap record = JsonText::ReadMap(std::string_view(payload).substr(start, end - start)))
                records.push_back(record);
        }
    });
    return records;
}

void FileUtil::Write(DatabaseType type, const JsonValues& records)
{
    std::string payload;
    for (const Value& record : records)
        payload += JsonText::Write(record) + lineSeparator;
    // Encoded outside the guarded step, so a fault raised while encoding reaches the caller
    // instead of becoming a settings warning.
    const std::string stored = EncodeString(payload);
    onSettings("Could not write player prefs " + enumName(type), [&] {
        Settings::setString(GetDatabaseFile(type), stored);
        Settings::save();
    });
}

JsonMap FileUtil::ReadOne(DatabaseType type)
{
    return ReadOneForKey(GetDatabaseFile(type));
}

JsonMap FileUtil::ReadOne(const std::string& identifierKey)
{
    return ReadOneForKey(identifierKey);
}

JsonMap FileUtil::ReadOneForKey(const std::string& identifierKey)
{
    JsonMap record = emptyRecord();
    onSettings("Could not Read line player prefs " + identifierKey, [&] {
        const std::string payload = DecodeString(storedValue(identifierKey));
        // This leaves only the step, not the method: the empty record made above is still
        // returned, and no warning is logged.
        if (payload.empty())
            return;
        if (JsonMap read = JsonText::ReadMap(payload))
            record = read;
    });
    return record;
}

void FileUtil::WriteOne(DatabaseType type, const JsonMap& record)
{
    WriteOneForKey(GetDatabaseFile(type), record);
}

void FileUtil::WriteOne(const std::string& identifierKey, const JsonMap& record)
{
    WriteOneForKey(identifierKey, record);
}

void FileUtil::WriteOneForKey(const std::string& identifierKey, const JsonMap& record)
{
    // No separator is added here, so an entry written this way gives an empty list through Read,
    // which looks for line ends. Read it back with ReadOne.
    const std::string stored = EncodeString(JsonText::Write(record));
    onSettings("Could not write player pref " + identifierKey, [&] {
        Settings::setString(identifierKey, stored);
        Settings::save();
    });
}

void FileUtil::WipeFile(DatabaseType type)
{
    WipeForKey(GetDatabaseFile(type));
}

void FileUtil::WipeFile(const std::string& identifierKey)
{
    WipeForKey(identifierKey);
}

void FileUtil::WipeForKey(const std::string& identifierKey)
{
    onSettings("Could not wipe file " + identifierKey, [&] {
        Settings::remove(identifierKey);
        Settings::save();
    });
}

void FileUtil::CreateDatabase(DatabaseType type)
{
    CreateDatabaseForKey(GetDatabaseFile(type));
}

void FileUtil::CreateDatabase(const std::string& identifierKey)
{
    CreateDatabaseForKey(identifierKey);
}

void FileUtil::CreateDatabaseForKey(const std::string& identifierKey)
{
    onSettings("Could not create player pref " + identifierKey, [&] {
        // The key exists afterwards, so IsDatabaseExistForKey answers true, whereas WipeForKey
        // removes the key itself.
        Settings::setString(identifierKey, "");
        Settings::save();
    });
}

bool FileUtil::IsDatabaseExist(DatabaseType type)
{
    return IsDatabaseExistForKey(GetDatabaseFile(type));
}

bool FileUtil::IsDatabaseExist(const std::string& identifierKey)
{
    return IsDatabaseExistForKey(identifierKey);
}

bool FileUtil::IsDatabaseExistForKey(const std::string& identifierKey)
{
    // Looks only for the key, so a damaged entry counts as existing. The call is not guarded, and
    // a settings fault reaches the caller.
    return Settings::has(identifierKey);
}

JsonMap FileUtil::ReadResource(const std::string& filePath)
{
    const std::optional<std::string> text = Resources::read("economy/" + filePath);
    if (!text)
        return nullptr;
    // The resources are ASCII; a byte beyond it is read as a question mark.
    std::string ascii = *text;
    for (char& byte : ascii) {
        // The cast matters where char is signed: byte 0xC3 would be -61 there and pass as ASCII. A
        // character of two bytes in UTF-8 becomes two question marks.
        if (static_cast<unsigned char>(byte) > 0x7F)
            byte = '?';
    }
    return JsonText::ReadMap(ascii);
}

JsonMap FileUtil::ReadOneFromFile(const std::string& fileName)
{
    const std::optional<std::string> text = Files::read(fileName);
    if (!text) {
        EconomyLog::w(LOG_TAG, "Could not Read line from file " + fileName + ": the file could not be read");
        return nullptr;
    }
    // Without a line feed, find gives npos and the whole text is taken. The view points into
    // `text`, which has to outlive the parsing.
    const std::string_view firstLine = std::string_view(*text).substr(0, text->find(lineSeparator));
    return JsonText::ReadMap(firstLine);
}

void FileUtil::WriteOneToFile(const std::string& fileName, const JsonMap& record)
{
    if (!Files::write(fileName, JsonText::Write(record)))
        EconomyLog::w(LOG_TAG, "Could not write file " + fileName + ": the file could not be written");
}

std::string FileUtil::EncodeString(const std::string& jsonData)
{
    if (checksumsSkipped())
        return jsonData;
    // The payload is stored as a string inside the wrapper, not as nested JSON, so the checksum is
    // later recomputed over exactly the same characters.
    return JsonText::Write(newJsonMap({
        {SerializingConstants::CHECKSUM, Checksum(jsonData)},
        {SerializingConstants::JSON_DATA, jsonData},
    }));
}

std::string FileUtil::DecodeString(const std::string& rawData)
{
    if (rawData.empty())
        return {};
    const bool skipped = checksumsSkipped();
    // Wrapped values are unwrapped in both modes, so entries written before checksums were skipped
    // stay readable. A bare value is accepted only while they are skipped.
    const JsonMap wrapper = JsonText::ReadMap(rawData);
    if (!wrapper || !wrapper->contains(SerializingConstants::CHECKSUM)
        || !wrapper->contains(SerializingConstants::JSON_DATA)) {
        // While checksums are skipped, values are written bare: take them as they stand, so that they are not lost.
        return skipped ? rawData : std::string();
    }
    const Value& jsonData = *wrapper->find(SerializingConstants::JSON_DATA);
    if (!jsonData.is<std::string>())
        return {};
    if (skipped)
        return jsonData.as<std::string>();
    const Value& checksum = *wrapper->find(SerializingConstants::CHECKSUM);
    // The type is tested first because reading a value as a string is only valid when it is one.
    if (!checksum.is<std::string>() || !secretsEqual(Checksum(jsonData.as<std::string>()), checksum.as<std::string>()))
        return {};
    return jsonData.as<std::string>();
}

std::string FileUtil::Checksum(const std::string& data)
{
    // Changing this calculation makes the wrapped entries already stored fail their comparison, so
    // they would read as absent.
    return Parser::CheckSum(data);
}

} // namespace economy
