/*
 * Keeps the figures that a run records and prints them against their goals, and takes the readings
 * behind them from /proc and the C library's heap counts. `startRun` has to come before the
 * `record` calls it is meant for, since `record` stamps each figure with the load read there.
 * `runAgain` starts this same program as a child, for measurements that need a process of their
 * own.
 */
#include "bench/measure/Figures.h"

#include "platform/base/Files.h"
#include "platform/base/Strings.h"

#include <fcntl.h>
#include <malloc.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>

extern char** environ;

namespace casino::measure {

namespace {

platform::List<Figure>& table()
{
    static platform::List<Figure> figures;
    return figures;
}

double loadAtStart = 0;

// The field is given with its colon. The kernel states these sizes in kB, and `atof` skips the
// blanks and stops at the unit: "VmRSS: 51200 kB" gives 50. An unreadable file or an absent field
// gives 0.
double statusMiB(const char* field)
{
    for (const std::string& line : platform::split(platform::Files::read("/proc/self/status").value_or(""), '\n')) {
        if (line.starts_with(field))
            return std::atof(line.c_str() + std::string_view(field).size()) / 1024;
    }
    return 0;
}

} // namespace

void record(Figure figure)
{
    figure.load = loadAtStart;
    // Printed at once as well as in the table, and before the move below empties the texts.
    std::printf(
        "measured: %s = %.2f %s at load %.1f\n", figure.what.c_str(), figure.value, figure.unit.c_str(), figure.load);
    table().push_back(std::move(figure));
}

void printFigures()
{
    std::printf("\n%-62s %12s %10s  %-6s %5s\n", "", "figure", "goal", "", "load");
    for (const Figure& figure : table()) {
        // Lower is better, and a figure equal to its goal meets it.
        const bool isMet = figure.value <= figure.goal;
        std::printf("%-62s %8.2f %-3s %6.2f %-3s %-6s %5.1f%s%s\n", figure.what.c_str(), figure.value,
            figure.unit.c_str(), figure.goal, figure.unit.c_str(), isMet ? "met" : "MISSED", figure.load,
            figure.note.empty() ? "" : "  ", figure.note.c_str());
    }
    std::printf("load: the machine's one-minute load average, read as the run that took the figure began\n");
}

void startRun()
{
    loadAtStart = loadAverage();
}

double loadAverage()
{
    // The first of /proc/loadavg's figures is the last minute's.
    return std::atof(platform::Files::read("/proc/loadavg").value_or("0").c_str());
}

double percentile(platform::List<double> samples, double fraction)
{
    if (samples.empty())
        return 0;
    std::ranges::sort(samples);
    // The nearest sample, with no blending of neighbours: for ten samples, 0.5 gives 4.5 + 0.5 =
    // 5, the sixth smallest. The clamp holds fractions outside 0 to 1 to the ends.
    const auto place = static_cast<int>(fraction * (samples.count() - 1) + 0.5);
    return samples[std::clamp(place, 0, samples.count() - 1)];
}

double peakResidentMiB()
{
    return statusMiB("VmHWM:");
}

double residentMiB()
{
    return statusMiB("VmRSS:");
}

bool restartPeak()
{
    // Written in place: Files::write renames a draft over the file, which /proc refuses.
    std::FILE* file = std::fopen("/proc/self/clear_refs", "w");
    // Writing 5 here makes Linux reset the peak that `peakResidentMiB` reads. The text may only be
    // buffered at this point, so a refusal can first show when the file is closed; both results
    // count.
    const bool isHeard = file && std::fputs("5", file) >= 0;
    return file && std::fclose(file) == 0 && isHeard;
}

double heapInUseMiB()
{
    const struct mallinfo2 heap = mallinfo2();
    // `uordblks` counts the bytes in use in the ordinary heap, `hblkhd` those in blocks mapped on
    // their own.
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

double smallBlocksInUseMiB()
{
    return static_cast<double>(mallinfo2().uordblks) / (1 << 20);
}

int runAgain(const platform::List<std::string>& arguments, const std::string& outputFile)
{
    const std::string program = "/proc/self/exe";
    platform::List<std::string> words{program};
    words.append(arguments);
    // These point into the strings of `words`, which must stay unchanged until the child is
    // started. The null ends the list, as `posix_spawn` requires.
    platform::List<char*> pointers;
    for (std::string& word : words)
        pointers.push_back(word.data());
    pointers.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Only standard output goes to the file, which is emptied first; errors still go where this
    // process sends its own.
    posix_spawn_file_actions_addopen(&actions, 1, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t child = 0;
    // Stays -1 if the child cannot be started. Otherwise it is the raw status from `waitpid`: 0
    // for success, but 256 for an exit code of 1.
    int status = -1;
    if (posix_spawn(&child, program.c_str(), &actions, nullptr, pointers.data(), environ) == 0)
        waitpid(child, &status, 0);
    posix_spawn_file_actions_destroy(&actions);
    return status;
}

} // namespace casino::measure
