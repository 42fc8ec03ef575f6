// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small picture of the resident memory after each flight of the soak, with
// the flight where the memory should have settled and the line it should stay
// under from there on.

#include <vector>

#include <QString>

struct MemoryPlot {
    std::vector<long> residentKiB; // after flight 1, 2, ...
    int settledAfter;              // the flight from which no growth is expected
    long allowedGrowthKiB;
};

// Writes the plot as a PNG; false when the file cannot be written.
bool writeMemoryPlot(const MemoryPlot &plot, const QString &path);
