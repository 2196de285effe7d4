/*
 * Samples a result along a line, turns that line and the probes' table into chart descriptions,
 * and writes them to CSV and PNG files. WritePlots drives the work: it samples the line once and
 * hands the same LineTable to the CSV writer and to LineChart, so both show the same numbers.
 * StepsChart and LineChart only fill a ChartContent; drawing begins when WritePlots gives each
 * chart a strip of one shared image. A sample without a value stays in its series with the valid
 * flag off, so x, y and valid keep equal lengths.
 */
#include "run/PlotRun.h"

#include "drawing/FontChoice.h"
#include "drawing/Legend.h"
#include "output/PngFile.h"

#include <algorithm>
#include <cmath>

namespace corvane_view {
namespace {

std::string PointName(const double* p) {
    return "(" + FormatValue(p[0]) + ", " + FormatValue(p[1]) + ", " + FormatValue(p[2]) + ")";
}

}  // namespace

LineTable SampleLine(const ViewerSession& session, const std::array<double, 3>& from,
                     const std::array<double, 3>& to, int count) {
    LineTable table;
    table.title = session.result.title;
    std::copy(from.begin(), from.end(), table.from);
    std::copy(to.begin(), to.end(), table.to);
    const PointLocator locator(*session.database);
    const double length = std::hypot(to[0] - from[0], to[1] - from[1], to[2] - from[2]);
    // At least two samples keep the divisor count - 1 above zero. With count 5 on a line of length
    // 10 the distances are 0, 2.5, 5, 7.5 and 10, so both end points are sampled.
    count = std::max(2, count);
    for (int i = 0; i < count; ++i) {
        const double t = double(i) / (count - 1);
        const std::array<double, 3> point = {from[0] + (to[0] - from[0]) * t,
                                             from[1] + (to[1] - from[1]) * t,
                                             from[2] + (to[2] - from[2]) * t};
        table.distances.push_back(length * t);
        table.points.push_back(point);
        table.values.push_back(SampleValue(locator.Locate(point.data()), session.result.values));
    }
    return table;
}

ChartContent StepsChart(const ProbeTable& probes) {
    ChartContent chart;
    bool timed = false;
    // One differing time is enough to make time the axis; when all are equal the points would
    // share a single x, so the step number serves instead. The first row is read only inside the
    // loop, which an empty table never enters.
    for (const ProbeRow& row : probes.rows) timed = timed || row.time != probes.rows.front().time;
    chart.title = probes.title + " over the " + (timed ? "time" : "steps") + " at the probes";
    chart.xTitle = timed ? "time" : "step";
    chart.yTitle = probes.title;
    chart.markPoints = true;
    for (std::size_t c = 0; c < probes.columns.size(); ++c) {
        ChartSeries series;
        series.name = probes.columns[c].name;
        SampleState seen = SampleState::Outside;
        for (const ProbeRow& row : probes.rows) {
            // Rows count their steps from 0, the axis shows them from 1.
            series.x.push_back(timed ? row.time : row.step + 1);
            const SampledValue& sample = row.values[c];
            series.y.push_back(sample.value);
            series.valid.push_back(sample.state == SampleState::Value);
            // Ends as the lowest state met, which needs Value to be the lowest enumerator: one
            // value in any row removes the note below, and a probe that is outside in every row
            // stays Outside.
            if (sample.state != SampleState::Outside) seen = std::min(seen, sample.state);
        }
        // A probe without any value says why it has no curve.
        if (seen != SampleState::Value) series.name += ": " + SampleText({seen, 0.0});
        chart.series.push_back(series);
    }
    return chart;
}

ChartContent LineChart(const LineTable& line) {
    ChartContent chart;
    chart.title =
        line.title + " along the line from " + PointName(line.from) + " to " + PointName(line.to);
    chart.xTitle = "distance along the line [model length unit]";
    chart.yTitle = line.title;
    ChartSeries series;
    series.name = line.title;
    series.x = line.distances;
    chart.xFrom = 0.0;
    chart.xTo = line.distances.empty() ? 0.0 : line.distances.back();
    for (const SampledValue& sample : line.values) {
        series.y.push_back(sample.value);
        series.valid.push_back(sample.state == SampleState::Value);
    }
    chart.series.push_back(series);
    return chart;
}

void WritePlots(ViewerSession& session, const ViewerOptions& options, const ProbeTable& probes,
                std::ostream& out) {
    if (options.plotPath.empty() && options.plotCsvPath.empty()) return;
    LineTable line;
    if (options.plotLineGiven) {
        line = SampleLine(session, options.plotFrom, options.plotTo, kLineSamples);
    }
    if (!options.plotCsvPath.empty()) {
        if (options.plotLineGiven) {  // else the options warned already
            WriteLineCsv(options.plotCsvPath, line);
            if (!options.quiet) {
                out << "Wrote " << options.plotCsvPath << " (" << line.values.size()
                    << " samples along the line)\n";
            }
        }
    }
    if (options.plotPath.empty()) return;
    std::vector<ChartContent> charts;
    // Over a single step a curve says nothing the report does not.
    if (!probes.columns.empty() && probes.rows.size() > 1) charts.push_back(StepsChart(probes));
    if (options.plotLineGiven) charts.push_back(LineChart(line));
    // Returning here also keeps the division by the number of charts below from meeting zero.
    if (charts.empty()) {
        Warn(
            "--plot: nothing to draw (the probes over more than one step, or --plot-line); "
            "nothing written");
        return;
    }
    TextRenderer text(ChooseFontFile(options.fontPath));
    if (!text.Ready()) Warn(text.Problem() + "; the charts have no text");
    Image image(options.width, options.height);
    // Whole-number division: two charts in 601 rows get 300 each, and the last row belongs to
    // neither.
    const int height = options.height / static_cast<int>(charts.size());
    for (std::size_t i = 0; i < charts.size(); ++i) {
        DrawChart(image, 0, static_cast<int>(i) * height, options.width, height, charts[i], text);
    }
    WritePng(image, options.plotPath);
    if (!options.quiet) {
        out << "Wrote " << options.plotPath << " (" << charts.size() << " chart(s), "
            << options.width << " x " << options.height << ")\n";
    }
}

}  // namespace corvane_view
