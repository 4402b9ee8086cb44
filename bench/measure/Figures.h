#pragma once

#include "platform/base/List.h"

#include <string>

namespace casino::measure {

/// One line of the table that `./check bench` prints: what was measured, the figure and the goal.
struct Figure {
    std::string what;
    double value = 0;
    double goal = 0;
    std::string unit;
    /// What the figure leaves out, or what it shows besides.
    std::string note;
    /// The machine's load when the run that took the figure began, since a busy machine makes the times longer.
    double load = 0;
};

/// Takes the figure, with the load read at the last `startRun`.
void record(Figure figure);
void printFigures();

/// Reads the machine's load for the figures recorded from now on: each test that takes figures calls it as it begins.
void startRun();
/// The number of threads that are running or waiting to run, as the system averages it over the last minute.
double loadAverage();

/// Of sorted samples: 0.5 is the median.
double percentile(platform::List<double> samples, double fraction);

/// The process's memory, in MiB: its peak resident size, its resident size now, and what the heap has handed out.
double peakResidentMiB();
double residentMiB();
/// Starts the peak again from the resident size now, so that the next reading is the peak from here on.
bool restartPeak();
/// What the heap holds, the large blocks that are mapped on their own included.
double heapInUseMiB();
/// The same without those large blocks.
double smallBlocksInUseMiB();

/// Runs this program again with the arguments, its output going to a file, and waits for it. Gives its exit status.
int runAgain(const platform::List<std::string>& arguments, const std::string& outputFile);

} // namespace casino::measure
