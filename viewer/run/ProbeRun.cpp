/*
 * Finds the elements holding each probe point and reads the result there for one step or for all
 * steps of a view. ProbeColumns names the points and fills the holders beside the columns;
 * SampleProbes then builds a row per step from those holders, so the mesh is searched once and
 * only the values change. Columns, holders and the values of a row are tied together by nothing
 * but their index, so their order must stay the same.
 */
#include "run/ProbeRun.h"

#include "drawing/Legend.h"
#include "host/ItemTypeNames.h"

#include <CorvaneDrawIt/ItemTypes.h>

namespace corvane_view {
namespace {

std::string MeshsetName(const HostMeshDatabase::Meshset& record) {
    const char* name = ItemTypeNameOfCode(record.itemTypeCode);
    return (name != nullptr ? std::string(name)
                            : "item type " + std::to_string(record.itemTypeCode)) +
           " " + std::to_string(record.childId);
}

// Where a probe lies: the first element holding it, or "outside".
std::string Where(const HostMeshDatabase& database, const std::vector<PointHolder>& holders) {
    if (holders.empty()) return "outside the model";
    const PointHolder& holder = holders.front();
    // A negative shape stands for a line, which has no entry in kShapes to take a name from.
    const std::string shape = holder.shape >= 0 ? kShapes[holder.shape].name : "Line";
    return "in " + MeshsetName(database.Meshsets()[holder.meshset]) + ", " + shape + " " +
           std::to_string(holder.element);
}

}  // namespace

std::vector<ProbeColumn> ProbeColumns(const ViewerSession& session, const ViewerOptions& options,
                                      std::vector<std::vector<PointHolder>>& holders) {
    const HostMeshDatabase& database = *session.database;
    const PointLocator locator(database);
    std::vector<ProbeColumn> columns;
    auto add = [&](const std::string& name, const double* point) {
        ProbeColumn column;
        column.name = name;
        std::copy(point, point + 3, column.point);
        // Pushed for every column, even when no element holds the point, so that column c belongs
        // to holders[c]. The list is not cleared first, so the caller must pass an empty one.
        holders.push_back(locator.Locate(point));
        column.where = Where(database, holders.back());
        columns.push_back(column);
    };
    for (const std::array<double, 3>& point : options.probes) {
        add("probe (" + FormatValue(point[0]) + " " + FormatValue(point[1]) + " " +
                FormatValue(point[2]) + ")",
            point.data());
    }
    for (const HostMeshDatabase::Meshset& record : database.Meshsets()) {
        if (record.itemTypeCode != CorvaneDrawIt::CCorvaneSensorNode::kItemTypeCode) continue;
        for (unsigned int node : record.points) {
            const double* point = database.NodeCoordinates(node);
            if (point == nullptr) continue;
            // Node numbers start at 1 and the tags are stored from 0, so node 17 shows
            // nodeTags[16]. A node past the end of the tags shows its own number.
            const std::size_t tag =
                node <= session.model.nodeTags.size() ? session.model.nodeTags[node - 1] : node;
            add(MeshsetName(record) + " node " + std::to_string(tag), point);
        }
    }
    return columns;
}

ProbeTable SampleProbes(ViewerSession& session, const ViewerOptions& options) {
    ProbeTable table;
    if (!session.result.active) return table;
    std::vector<std::vector<PointHolder>> holders;
    table.columns = ProbeColumns(session, options, holders);
    if (table.columns.empty()) return table;
    table.title = session.result.title;
    auto addRow = [&](const ResultChoice& result) {
        ProbeRow row;
        row.step = result.stepIndex;
        row.time = result.time;
        for (const std::vector<PointHolder>& held : holders) {
            row.values.push_back(SampleValue(held, result.values));
        }
        table.rows.push_back(row);
    };
    const ResultChoice& shown = session.result;
    if (shown.stepCount < 2 || !session.gmsh) {
        addRow(shown);
        return table;
    }
    for (int step = 0; step < shown.stepCount; ++step) {
        // Works on a copy, so the caller's options stay as given while each turn asks for another
        // step of the same view.
        ViewerOptions at = options;
        at.resultSource = ResultSource::View;
        at.resultView = shown.viewIndex;
        at.resultStep = step;
        at.stepGiven = true;
        std::vector<std::string> warnings;  // the shown step's were given already
        // The shown step is already in the session and is not read a second time.
        addRow(step == shown.stepIndex ? shown : session.ChooseResult(at, warnings));
    }
    return table;
}

}  // namespace corvane_view
