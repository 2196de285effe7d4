// The values of probes and sensor nodes over the steps of a result, as the report lists them
// and as a CSV file (one row per step and time, one column per probe), and the values along a
// line.
#ifndef CORVANE_VIEW_PROBE_TABLE_H
#define CORVANE_VIEW_PROBE_TABLE_H

#include "host/PointLocator.h"

#include <array>
#include <ostream>
#include <string>
#include <vector>

namespace corvane_view {

struct ProbeColumn {
    std::string name;  // "probe (10 5 2.5)", "SensorNode 0 node 17"
    double point[3] = {0.0, 0.0, 0.0};
    std::string where;  // the element holding it: "Plastic 0, Tet 231"; "outside"
};

struct ProbeRow {
    int step = 0;  // from 0
    double time = 0.0;
    std::vector<SampledValue> values;  // one per column
};

struct ProbeTable {
    std::string title;  // the result's: "Filling time [s]"
    std::vector<ProbeColumn> columns;
    std::vector<ProbeRow> rows;
};

// The values along a line between two points, at evenly spaced samples.
struct LineTable {
    std::string title;
    double from[3] = {0.0, 0.0, 0.0}, to[3] = {0.0, 0.0, 0.0};
    std::vector<double> distances;  // from the first point
    std::vector<std::array<double, 3>> points;
    std::vector<SampledValue> values;
};

// A sample as the report writes it: the value (five significant digits), "no value" or
// "outside".
std::string SampleText(const SampledValue& sample);

// The report's section: where each probe is, then its value at every step.
void WriteProbeReport(std::ostream& out, const ProbeTable& table);

// Writes the CSV file: "step,time," and the columns' names (quoted), then a row per step with
// every value to full precision, "no value" or "outside". Throws ViewerError(kExitFailure)
// when the file cannot be written.
void WriteProbeCsv(const std::string& path, const ProbeTable& table);

// Writes the line's CSV file: "distance,x,y,z,value", a row per sample. Throws
// ViewerError(kExitFailure) when the file cannot be written.
void WriteLineCsv(const std::string& path, const LineTable& table);

}  // namespace corvane_view

#endif
