/*
 * Writes sampled values as a readable report or as CSV files. The report uses the short number
 * format, while the CSV files keep full precision; both use the same words for a sample that has
 * no number. Values are matched to columns by position alone, so a row must hold its values in
 * column order. Steps are counted from 0 in the tables and from 1 in the output.
 */
#include "output/ProbeTable.h"

#include "base/ViewerError.h"
#include "drawing/Legend.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

namespace corvane_view {
namespace {

// A value to the digits a double holds, so that a CSV reader gets it back exactly.
std::string FullPrecision(double value) {
    char text[40];
    // Seventeen significant digits identify any double, at the price of longer text: 0.1 becomes
    // 0.10000000000000001.
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

// A sample without a number becomes a word in the value column, so a reader must expect text
// there. The words hold no comma or quote and need no quoting.
std::string CsvSample(const SampledValue& sample) {
    return sample.state == SampleState::Value ? FullPrecision(sample.value) : SampleText(sample);
}

// A CSV field in quotes, its quotes doubled.
std::string Quoted(const std::string& text) {
    std::string quoted = "\"";
    // A name such as a"b comes out as "a""b", and a comma inside the quotes does not split the
    // field.
    for (char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

}  // namespace

std::string SampleText(const SampledValue& sample) {
    switch (sample.state) {
        case SampleState::Value:
            return FormatValue(sample.value);
        case SampleState::NoValue:
            return "no value";
        case SampleState::Outside:
            // Leaves the switch for the return below it, which also serves a state that matches no
            // case.
            break;
    }
    return "outside";
}

void WriteProbeReport(std::ostream& out, const ProbeTable& table) {
    // Without probes nothing is written, not even the heading.
    if (table.columns.empty()) return;
    out << "\nProbes: " << table.title << ", " << table.rows.size() << " step(s)\n";
    // The longest name sets the width, so the padding count below cannot go under zero.
    std::size_t width = 0;
    for (const ProbeColumn& column : table.columns) width = std::max(width, column.name.size());
    for (const ProbeColumn& column : table.columns) {
        out << "  " << column.name << std::string(width - column.name.size(), ' ') << "  at ("
            << FormatValue(column.point[0]) << ", " << FormatValue(column.point[1]) << ", "
            << FormatValue(column.point[2]) << "), " << column.where << "\n";
    }
    for (const ProbeRow& row : table.rows) {
        out << "  step " << row.step + 1 << ", time " << FormatValue(row.time) << ":";
        for (std::size_t c = 0; c < row.values.size(); ++c) {
            out << (c ? "; " : " ") << SampleText(row.values[c]);
        }
        out << "\n";
    }
}

void WriteProbeCsv(const std::string& path, const ProbeTable& table) {
    std::ofstream file(path);
    file << "step,time";
    for (const ProbeColumn& column : table.columns) file << ',' << Quoted(column.name);
    file << '\n';
    for (const ProbeRow& row : table.rows) {
        file << row.step + 1 << ',' << FullPrecision(row.time);
        for (const SampledValue& sample : row.values) file << ',' << CsvSample(sample);
        file << '\n';
    }
    // Buffered text may reach the disk only on closing, so the stream is tested afterwards. That
    // one test also catches a file that never opened, as the stream stays failed.
    file.close();
    if (!file) throw ViewerError(kExitFailure, "cannot write " + path);
}

void WriteLineCsv(const std::string& path, const LineTable& table) {
    std::ofstream file(path);
    file << "distance,x,y,z,value\n";
    // The number of values sets the number of lines; distances and points are indexed alongside
    // without a check and must be at least as long.
    for (std::size_t i = 0; i < table.values.size(); ++i) {
        file << FullPrecision(table.distances[i]);
        for (double c : table.points[i]) file << ',' << FullPrecision(c);
        file << ',' << CsvSample(table.values[i]) << '\n';
    }
    file.close();
    if (!file) throw ViewerError(kExitFailure, "cannot write " + path);
}

}  // namespace corvane_view
