// Probes as a user asks for them: --probe points and the model's sensor node, at every step
// of a transient view, in the report and in the CSV file.
#include "support/ViewerRun.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace corvane_view_test {
namespace {

// Splits at every comma and leaves quotes in the cells, so it only suits files whose quoted names
// hold no comma. A file that cannot be opened gives no rows, which the callers' checks on the row
// count catch.
std::vector<std::vector<std::string>> ReadCsv(const std::string& path) {
    std::ifstream file(path);
    std::vector<std::vector<std::string>> rows;
    for (std::string line; std::getline(file, line);) {
        std::vector<std::string> cells;
        std::stringstream fields(line);
        for (std::string cell; std::getline(fields, cell, ',');) cells.push_back(cell);
        rows.push_back(cells);
    }
    return rows;
}

TEST(Probes, CsvHasARowPerStepAndAColumnPerProbeWithTheFieldsValues) {
    // The view "Growing" is (s + 1) z at step s, times 0, 1, 2; the sensor node is at z = 0.
    const std::string csv = OutputPath("probes.csv");
    const RunResult run =
        RunViewer({ModelPath("block-sensor.msh"), "--probe", "10,5,2.5", "--probe", "33.3,7.7,9.1",
                   "--probe", "50,0,0", "--probe-csv", csv, "-o", OutputPath("probes.png")});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::vector<std::vector<std::string>> rows = ReadCsv(csv);
    // The header and one row for each of the three steps.
    ASSERT_EQ(rows.size(), 4u);
    // The names keep their quotes, as ReadCsv does not strip them, and separate coordinates with
    // spaces, so each stays one cell. The sensor node follows the --probe points.
    EXPECT_EQ(rows[0], (std::vector<std::string>{"step", "time", "\"probe (10 5 2.5)\"",
                                                 "\"probe (33.3 7.7 9.1)\"", "\"probe (50 0 0)\"",
                                                 "\"SensorNode 0 node 8\""}));
    const double heights[] = {2.5, 9.1};
    for (int step = 0; step < 3; ++step) {
        SCOPED_TRACE(step);
        const std::vector<std::string>& row = rows[step + 1];
        ASSERT_EQ(row.size(), 6u);
        // Steps count from 1 in the file while times start at 0: the first row is step 1 at time
        // 0.
        EXPECT_EQ(row[0], std::to_string(step + 1));
        EXPECT_DOUBLE_EQ(std::stod(row[1]), step);
        // The field is linear in z, so interpolating inside a tetrahedron gives it exactly, up to
        // rounding: the second row holds 2 * 2.5 = 5 and 2 * 9.1 = 18.2.
        for (int p = 0; p < 2; ++p)
            EXPECT_NEAR(std::stod(row[2 + p]), (step + 1) * heights[p], 1e-9);
        // The block ends at x = 40, so the point at x = 50 has no element around it at any step.
        EXPECT_EQ(row[4], "outside");
        EXPECT_NEAR(std::stod(row[5]), 0.0, 1e-12);
    }
    EXPECT_NE(run.output.find("probe (50 0 0)        at (50, 0, 0), outside the model"),
              std::string::npos)
        << run.output;
    // The report's line for the CSV's second row, with the probes in the same order.
    EXPECT_NE(run.output.find("step 2, time 1: 5; 18.2; outside; 0"), std::string::npos)
        << run.output;
}

TEST(Probes, CornerWithoutAValueReadsNoValue) {
    // The view "Partial" has the height at every third node only.
    const std::string csv = OutputPath("partial.csv");
    // Views count from 0: "Height", "Element value", then "Partial" as 2.
    std::vector<std::string> arguments = {
        ModelPath("block-views.msh"), "--result-view", "2", "--probe-csv", csv, "-q", "-o",
        OutputPath("partial.png")};
    const double points[][3] = {{5, 5, 5}, {12, 3, 7}, {20, 10, 5}, {31, 14, 2}, {37, 17, 8}};
    for (const auto& p : points) {
        std::ostringstream text;
        text << p[0] << "," << p[1] << "," << p[2];
        arguments.insert(arguments.end(), {"--probe", text.str()});
    }
    const RunResult run = RunViewer(arguments);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::vector<std::vector<std::string>> rows = ReadCsv(csv);
    ASSERT_EQ(rows.size(), 2u);
    // Step, time and the five probes; this model has no sensor node to add a column.
    ASSERT_EQ(rows[1].size(), 7u);
    int noValue = 0;
    for (int p = 0; p < 5; ++p) {
        // Columns follow the order of the --probe options, so cell 2 + p belongs to points[p].
        const std::string& cell = rows[1][2 + p];
        if (cell == "no value") {
            ++noValue;
        } else {
            EXPECT_NEAR(std::stod(cell), points[p][2], 1e-9) << "a value is the height";
        }
    }
    // Without this the test would pass even if every probe read a number. Which probes lack one
    // depends on the mesh's node numbering, so no exact count is asked for.
    EXPECT_GT(noValue, 0);
}

TEST(Probes, BadPointIsRefusedAndNoResultIsWarnedOf) {
    const RunResult bad = RunViewer({ModelPath("block-sensor.msh"), "--probe", "1,2", "-q"});
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_NE(bad.output.find("--probe: '1,2' is not a point X,Y,Z"), std::string::npos)
        << bad.output;
    // A probe without a result is no error: the run still ends with 0, and the warning appears
    // despite -q.
    const RunResult none = RunViewer({ModelPath("block-sensor.msh"), "--no-result", "--probe",
                                      "1,2,3", "-q", "-o", OutputPath("none.png")});
    EXPECT_EQ(none.exitCode, 0) << none.output;
    EXPECT_NE(none.output.find("warning: --probe, --probe-csv and --plot read a result"),
              std::string::npos)
        << none.output;
}

}  // namespace
}  // namespace corvane_view_test
