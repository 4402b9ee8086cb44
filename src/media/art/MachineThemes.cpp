/*
 * Gathers the machines' themes in two stages: keep() stores them by key until the first call of
 * all() moves them into a list that stays fixed from then on.
 */
#include "media/art/MachineThemes.h"

#include "platform/base/Files.h"
#include "platform/storage/Resources.h"

#include <map>

namespace casino {

using namespace platform;

namespace {

MachineThemes::Machine machineOf(const std::string& key, const DataNode& record)
{
    return {record["lobby"]["unlock_level"].asInt(1), key, record["theme"]};
}

/// Emptied into the list once it is made; nothing is kept after that.
std::map<std::string, MachineThemes::Machine>& kept()
{
    static std::map<std::string, MachineThemes::Machine> themes;
    return themes;
}

bool isListed = false;

} // namespace

const List<MachineThemes::Machine>& MachineThemes::all()
{
    static const List<Machine> machines = [] {
        List<Machine> found;
        for (const std::string& key : Files::folderNames(Files::joinPath(Resources::folder(), "machines"))) {
            // A folder with neither a kept theme nor a readable record is left out of the list.
            if (const auto known = kept().find(key); known != kept().end())
                found.push_back(std::move(known->second));
            else if (const Shared<const DataNode> record =
                         Resources::dataWithoutKeeping("machines/" + key + "/machine"))
                found.push_back(machineOf(key, *record));
        }
        // This also drops themes kept under a key that has no folder.
        kept().clear();
        isListed = true;
        return found;
    }();
    return machines;
}

void MachineThemes::keep(const std::string& key, const DataNode& record)
{
    // Once the list is made, a theme kept here would never be read; before that, a later record
    // for the same key replaces the earlier one.
    if (!isListed)
        kept().insert_or_assign(key, machineOf(key, record));
}

} // namespace casino
