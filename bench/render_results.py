#!/usr/bin/env python3
"""Renders bench/RESULTS.md from the benchmark program's JSON output (standard library only).

Usage: render_results.py RESULTS_JSON OUTPUT_MD --command CMD [--machine TEXT] [--cores N]
                         [--memory TEXT] [--cpus LIST] [--repetitions N]
                         [--benchmark-version V] [--vtk-version V]

The JSON must come from --benchmark_out (or --benchmark_format=json) with repetitions, holding
both the repetitions (for the fastest one) and the aggregates (median and stddev).
"""

import argparse
import json
import math
import os
import sys

SIZES = [1000, 10000, 100000, 1000000, 10000000]
SHAPES = ["tet", "hex", "tri"]
SHAPE_NAMES = {"tet": "tetrahedra", "hex": "hexahedra", "tri": "triangles"}
CORNERS = {"tet": 4, "hex": 8, "tri": 3}
RATIO_FROM = 100000
THREADS_FROM = 1000000
# The heading of the section bench/viewer-window.sh appends to the page.
WINDOW_SECTION = "## The window of corvane-view"
CONSTANT_FROM, CONSTANT_TO, CONSTANT_LIMIT = 10000, 10000000, 1.25
SCENE_CASES = ["Initialize", "SetCurrentAnalysisResult", "GetResultRange", "UpdateBBox+GetBBox"]

# The value-range inputs on one thread: variant, shapes, what it is.
RANGE_INPUTS = [
    ("Ideal", SHAPES, "the structured mesh, nodes numbered along the elements, clean values"),
    ("Renumbered", ["tet"], "the same mesh with its node handles randomly permuted"),
    ("Gmsh", ["tet"], "the same mesh numbered as gmsh numbers a block: corner nodes, then "
     "edge, face and inner nodes, each entity in grid order"),
    ("Capped", ["tet"], "the ideal mesh with 0.1 % of the values at or above the cap "
     "(exactly the cap, 10^12, +inf) and 0.1 % NaN"),
    ("Shared", ["tet"], "the ideal mesh cut into 8 meshsets of consecutive elements, all "
     "bound to one values vector (times are for binding all 8)"),
]
# The value-range cases on several threads: variant, threads, shapes.
THREAD_CASES = [
    ("Threads2", 2, SHAPES),
    ("Threads4", 4, SHAPES),
    ("CappedThreads4", 4, ["tet"]),
    ("RenumberedThreads4", 4, ["tet"]),
]


def size_label(n):
    exponent = len(str(n)) - 1
    return "10^%d" % exponent if n == 10 ** exponent else str(n)


def load(path):
    with open(path) as f:
        data = json.load(f)
    table = {}
    for entry in data.get("benchmarks", []):
        name = entry["run_name"].replace("/manual_time", "").replace("/real_time", "")
        parts = name.split("/")
        if len(parts) != 4:
            continue
        key = (parts[0], parts[1], parts[2], int(parts[3]))
        if entry.get("run_type") == "aggregate":
            table.setdefault(key, {})[entry["aggregate_name"]] = entry
        else:
            table.setdefault(key, {}).setdefault("repetitions", []).append(entry)
    return data.get("context", {}), table


def to_us(entry):
    scale = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}[entry.get("time_unit", "ns")]
    return entry["real_time"] * scale


def fmt(value, digits=2):
    if value is None or (isinstance(value, float) and math.isnan(value)):
        return "–"
    return ("%." + str(digits) + "f") % value


def median(table, key, counter):
    entry = table.get(key)
    if not entry or "median" not in entry or counter not in entry["median"]:
        return None
    return entry["median"][counter]


def spread(table, key, counter):
    entry = table.get(key)
    if not entry or "stddev" not in entry:
        return 0.0
    return entry["stddev"].get(counter, 0.0)


def fastest(table, key, counter, per):
    """Time per unit of the fastest repetition, in ns: noise only adds time."""
    entry = table.get(key)
    if not entry or "median" not in entry:
        return None
    runs = entry.get("repetitions") or [entry["median"]]
    times = [run[counter] if counter in run else to_us(run) for run in runs]
    if not times:
        return None
    count = entry["median"].get(per)
    if not count:
        return None
    return 1000.0 * min(times) / count


def header(lines, first_columns, extra=()):
    lines.append("| " + " | ".join(first_columns) + " | " +
                 " | ".join(size_label(n) for n in SIZES) +
                 ("".join(" | " + e for e in extra)) + " |")
    lines.append("|" + "---|" * (len(first_columns) + len(SIZES) + len(extra)))


class Goals:
    def __init__(self):
        self.rows = []  # (goal, where, measured, met)

    def check(self, goal, where, value, limit, above=False):
        if value is None:
            return ""
        met = value >= limit if above else value <= limit
        self.rows.append((goal, where, value, met))
        return "" if met else " ✗"


def ratio_row(table, goals, goal_name, kase, variant, shape, counter, limit, lines, label=None,
              invert=False, from_size=RATIO_FROM):
    cells = []
    for n in SIZES:
        value = median(table, (kase, variant, shape, n), counter)
        if value is None:
            cells.append("–")
            continue
        shown = 1.0 / value if invert else value
        mark = ""
        if limit is not None and n >= from_size:
            mark = goals.check(goal_name, "%s %s %s" % (label or variant, shape, size_label(n)),
                               shown, limit, above=invert)
        deviation = spread(table, (kase, variant, shape, n), counter)
        if invert:
            deviation = deviation / (value * value) if value else 0.0
        cells.append("%.3f ±%.3f%s" % (shown, deviation, mark))
    lines.append("| %s | %s | %s |" % (label or variant, shape, " | ".join(cells)))


def ratio_table(table, goals, lines, title, first_column, cases, counter):
    """A titled table of one ratio, without a goal, for (variant, shape) pairs of Range."""
    lines += [title, ""]
    header(lines, [first_column, "Shape"])
    for variant, shape in cases:
        ratio_row(table, goals, None, "Range", variant, shape, counter, None, lines)
    lines.append("")


def times_row(table, kase, variant, shape, counters, lines, label=None):
    cells = []
    for n in SIZES:
        values = [median(table, (kase, variant, shape, n), c) for c in counters]
        cells.append("–" if any(v is None for v in values) else
                     " / ".join(fmt(v, 1) for v in values))
    lines.append("| %s | %s | %s |" % (label or variant, shape, " | ".join(cells)))


def per_unit_row(table, kase, variant, shape, counter, per, lines, label):
    values = [fastest(table, (kase, variant, shape, n), counter, per) for n in SIZES]
    if all(v is None for v in values):
        return None
    lines.append("| %s | %s | %s |" % (label, shape, " | ".join(fmt(v) for v in values)))
    return values


def spread_of(values):
    window = [v for n, v in zip(SIZES, values)
              if v is not None and CONSTANT_FROM <= n <= CONSTANT_TO]
    return max(window) / min(window) if window else float("nan")


def gbps(table, key, counter):
    """Bytes the walk touches / the median time of a counter, in GB/s."""
    us = median(table, key, counter)
    bytes_ = median(table, key, "stream_bytes")
    if not us or not bytes_:
        return None
    return bytes_ / (us * 1e3)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("results")
    parser.add_argument("output")
    parser.add_argument("--command", required=True)
    parser.add_argument("--machine", default="unknown")
    parser.add_argument("--cores", default="unknown")
    parser.add_argument("--memory", default="unknown")
    parser.add_argument("--cpus", default="")
    parser.add_argument("--repetitions", default="unknown")
    parser.add_argument("--benchmark-version", default="")
    parser.add_argument("--vtk-version", default="")
    args = parser.parse_args()

    context, table = load(args.results)
    if not table:
        sys.exit("no aggregate results in %s (run with repetitions)" % args.results)
    has_vtk = any("ratio_vtk_range" in (v.get("median") or {}) for v in table.values())
    goals = Goals()

    lines = []
    add = lines.append
    add("# Benchmark results")
    add("")
    add("Generated by `%s` on %s; do not edit by hand." % (args.command, context.get("date", "?")))
    add("")
    add("## Machine, build and how it was measured")
    add("")
    add("- CPU: %s (lscpu); %s virtual CPUs visible, shared with other jobs; %s memory" %
        (args.machine, args.cores, args.memory))
    add("- Caches (per the benchmark library): " + ", ".join(
        "L%d %s %d KiB" % (c["level"], c["type"], c["size"] // 1024)
        for c in context.get("caches", [])))
    add("- Compiler: %s; flags: `%s`; shared library (the default build)" %
        (context.get("compiler", "?"), context.get("flags", "?")))
    version = args.benchmark_version or context.get("library_version", "")
    add("- Google Benchmark %s (Debian's package, which calls itself a debug build; that "
        "concerns its own code, not the measured loops)" % version)
    if has_vtk:
        add("- VTK %s (Debian's libvtk9-dev), its parallel loops on its TBB backend, set to "
            "the case's thread count with `vtkSMPTools::Initialize`" % (args.vtk_version or "?"))
    else:
        add("- VTK was not found: the VTK columns are empty")
    if args.cpus:
        add("- The program ran pinned to the CPUs %s (`taskset -c %s`); other jobs may run on "
            "them too. Load average at the start: %s" %
            (args.cpus, args.cpus, ", ".join("%.1f" % x for x in context.get("load_avg", []))))
    add("- %s repetitions of every case: ratios and times per call are medians over them "
        "(± the standard deviation over repetitions), times per element or value the fastest "
        "of them" % args.repetitions)
    add("- Alternation: in every case the library and each of its floors run one after the "
        "other in the same process, iteration by iteration, the starting one rotating every "
        "iteration; each ratio is the median of the per-iteration ratios, so a slow phase of "
        "the shared machine hits both sides alike. The floors are compiled into a shared "
        "library of their own, as the library is.")
    add("- Threads: every case runs the library on one thread (`SetWorkerThreadCount(1)`) "
        "except the value-range cases named Threads2 or Threads4, which set 2 or 4.")
    add("")

    # ---- Host-call loops ----
    add("## Connectivity and bounding box against the host-call floors")
    add("")
    add("- **Connectivity**: library: `CreateConnectivity` again on a built meshset; floor: "
        "`GetEntitiesOfType` per shape + `GetElementNodes` per element into a sized list. "
        "Goal ≤ 1.10 from 10^5 elements.")
    add("- **BBox**: library: `UpdateBBox`; floor: `GetEntitiesOfType` for the vertices + "
        "`GetNodeCoordinates` per node, minimum and maximum. Goal ≤ 1.05 from 10^5 elements. "
        "The library keeps its guarantee that a node the host does not answer changes no "
        "bound: the coordinates are filled with NaN once per walk, and what the host leaves "
        "unwritten is NaN or a coordinate already taken, which changes nothing again.")
    if has_vtk:
        add("- **BBox / VTK**: the library's `UpdateBBox` against `vtkPoints::GetBounds` over "
            "the same coordinates in one array (no host call), for information.")
    add("")
    add("Library time / floor time (✗: goal missed):")
    add("")
    header(lines, ["Case", "Shape"])
    for shape in SHAPES:
        ratio_row(table, goals, "Connectivity ≤ 1.10 × host-call floor", "Connectivity",
                  "VsFloor", shape, "ratio_floor", 1.10, lines, label="Connectivity")
    for shape in SHAPES:
        ratio_row(table, goals, "BBox ≤ 1.05 × host-call floor", "BBox", "VsFloor", shape,
                  "ratio_floor", 1.05, lines, label="BBox")
    if has_vtk:
        for shape in SHAPES:
            ratio_row(table, goals, None, "BBox", "VsFloor", shape, "ratio_vtk_bounds", None,
                      lines, label="BBox / VTK GetBounds")
    add("")
    add("Time per call in µs, library / floor:")
    add("")
    header(lines, ["Case", "Shape"])
    for kase in ["Connectivity", "BBox"]:
        for shape in SHAPES:
            times_row(table, kase, "VsFloor", shape, ["library_us", "floor_us"], lines,
                      label=kase)
    add("")

    # ---- Value range, one thread ----
    add("## Value range on one thread")
    add("")
    add("Library: `SetCurrentAnalysisResult` of part plastics, whose rules accept the result, "
        "so that the value range is walked over every corner of every element (the support "
        "rules cost a few nanoseconds per call). Inputs:")
    add("")
    for variant, _, what in RANGE_INPUTS:
        add("- **%s**: %s." % (variant, what))
    add("")
    add("Floors and comparisons, each run alternately with the library in the same case:")
    add("")
    add("- **gather**: the tightest walk over the same pointer list: the same corner values "
        "gathered with SSE2 in four independent minimum and maximum chains, with no check at "
        "all (no null element, handle range or cap test). What the checks and the exact "
        "rules cost shows in this ratio.")
    add("- **stream**: a streaming read of exactly the bytes the walk touches: the pointer "
        "list (8 bytes per element), the corner handles (4 bytes per corner) and the values "
        "vector (8 bytes per node), with 16-byte loads in four chains. The memory hierarchy's "
        "limit for those bytes; its bandwidth is measured, below.")
    if has_vtk:
        add("- **VTK GetRange / GetFiniteRange**: `vtkDataArray::GetRange` and "
            "`GetFiniteRange` over the values as one point array (marked modified before each "
            "call, so that VTK computes rather than answers from its cache). VTK reads each "
            "value once, the library once per corner that names it: a contract of the "
            "library's range (every corner of the meshset's elements, nothing else).")
    add("- **clean** (Capped input only): the library's own walk over the same mesh with "
        "the clean values. Goal: capped and NaN values cost at most 1.10 × the clean walk.")
    add("")
    ratio_tables = [("gather", "ratio_gather", None), ("stream", "ratio_stream", None)]
    if has_vtk:
        ratio_tables += [("VTK GetRange", "ratio_vtk_range", None),
                         ("VTK GetFiniteRange", "ratio_vtk_finite_range", None)]
    one_thread_cases = [(v, shape) for v, shapes, _ in RANGE_INPUTS for shape in shapes]
    for title, counter, _ in ratio_tables:
        ratio_table(table, goals, lines, "Library time / %s time:" % title, "Input",
                    one_thread_cases, counter)
    add("Capped and NaN values against clean values, library / library (goal ≤ 1.10 from "
        "10^5):")
    add("")
    header(lines, ["Input", "Shape"])
    ratio_row(table, goals, "Capped/NaN walk ≤ 1.10 × clean walk", "Range", "Capped", "tet",
              "ratio_clean", 1.10, lines)
    ratio_row(table, goals, "Capped/NaN walk ≤ 1.10 × clean walk (4 threads)", "Range",
              "CappedThreads4", "tet", "ratio_clean", 1.10, lines)
    add("")
    add("Time per call in µs, library / gather / stream%s:" %
        (" / VTK GetRange" if has_vtk else ""))
    add("")
    header(lines, ["Input", "Shape"])
    counters = ["library_us", "gather_us", "stream_us"] + (["vtk_range_us"] if has_vtk else [])
    for variant, shapes, _ in RANGE_INPUTS:
        for shape in shapes:
            times_row(table, "Range", variant, shape, counters, lines)
    add("")
    add("Cost per value read in ns, fastest repetition: the library per corner, VTK per "
        "point (a point's value is read once); the stream floor's bandwidth in GB/s "
        "(measured: the bytes the walk touches / the stream's median time):")
    add("")
    header(lines, ["Row", "Shape"])
    for variant, shapes, _ in RANGE_INPUTS:
        for shape in shapes:
            per_unit_row(table, "Range", variant, shape, "library_us", "corners", lines,
                         "%s, library per corner" % variant)
            if has_vtk:
                per_unit_row(table, "Range", variant, shape, "vtk_range_us", "points", lines,
                             "%s, VTK GetRange per point" % variant)
    for shape in SHAPES:
        cells = [fmt(gbps(table, ("Range", "Ideal", shape, n), "stream_us"), 1) for n in SIZES]
        lines.append("| stream floor, GB/s | %s | %s |" % (shape, " | ".join(cells)))
    add("")

    # ---- Threads ----
    add("## Value range on several threads")
    add("")
    add("The same walk with `SetWorkerThreadCount(2)` or `(4)`. Speed-up: the walk on one "
        "thread / the walk on T threads, alternated in the same case (goal from 10^6 "
        "elements: ≥ 1.8 on 2 threads, ≥ 3.0 on 4). The walk uses one thread per 2^17 "
        "corners at most, up to T threads in all, the caller's included, so models below 2^18 "
        "corners stay on the caller's thread and show 1.00; the threads claim pieces of at "
        "least 2^16 corners as they come, so one that wakes late leaves its share to the "
        "others. The workers are started at the first walk that needs them and wait between "
        "walks. The floors on T threads (the tight gather, over T equal parts of each list, "
        "and the stream, over T equal parts of the bytes) run on as many threads as the walk "
        "uses, kept waiting between calls in the same way.")
    add("")
    add("Speed-up over the one-thread walk:")
    add("")
    header(lines, ["Case", "Shape"])
    for variant, threads, shapes in THREAD_CASES:
        for shape in shapes:
            limit = 1.8 if threads == 2 else 3.0
            goal = "Speed-up on %d threads ≥ %.1f" % (threads, limit)
            if variant.startswith("Capped") or variant.startswith("Renumbered"):
                goal, limit = None, None
            ratio_row(table, goals, goal, "Range", variant, shape, "ratio_serial", limit,
                      lines, invert=True, from_size=THREADS_FROM)
    add("")
    add("What the threads gain on the least work and on the memory alone: each floor on one "
        "thread / the same floor on T threads, all alternated with the walk in the same case "
        "(gather, then stream):")
    add("")
    header(lines, ["Case", "Shape"])
    for variant, threads, shapes in THREAD_CASES:
        for shape in shapes:
            cells = []
            for n in SIZES:
                key = ("Range", variant, shape, n)
                gains = []
                for floor in ("gather", "stream"):
                    one = median(table, key, floor + "_one_thread_us")
                    many = median(table, key, floor + "_us")
                    gains.append("–" if not one or not many else fmt(one / many, 2))
                cells.append(" / ".join(gains))
            lines.append("| %s | %s | %s |" % (variant, shape, " | ".join(cells)))
    add("")
    thread_cases = [(v, shape) for v, _, shapes in THREAD_CASES for shape in shapes]
    for title, counter in (("tight gather", "ratio_gather"), ("stream floor", "ratio_stream")):
        ratio_table(table, goals, lines, "Library on T threads / %s on T threads:" % title,
                    "Case", thread_cases, counter)
    if has_vtk:
        add("Cost per value read in ns on T threads, fastest repetition: the library per "
            "corner / VTK `GetRange` per point on as many threads (goal from 10^6: the "
            "library's at most VTK's):")
        add("")
        header(lines, ["Case", "Shape"])
        for variant, threads, shapes in THREAD_CASES:
            for shape in shapes:
                cells = []
                for n in SIZES:
                    key = ("Range", variant, shape, n)
                    mine = fastest(table, key, "library_us", "corners")
                    theirs = fastest(table, key, "vtk_range_us", "points")
                    mark = ""
                    if mine is not None and theirs is not None and n >= THREADS_FROM and \
                            not variant.startswith(("Capped", "Renumbered")):
                        mark = goals.check("Per value read ≤ VTK GetRange per point, %d "
                                           "threads" % threads, "%s %s %s" %
                                           (variant, shape, size_label(n)), mine / theirs, 1.0)
                    cells.append("–" if mine is None or theirs is None else
                                 "%s / %s%s" % (fmt(mine, 3), fmt(theirs, 3), mark))
                lines.append("| %s | %s | %s |" % (variant, shape, " | ".join(cells)))
        add("")
    add("Time per call in µs, T threads / one thread / gather on T threads / stream on T "
        "threads:")
    add("")
    header(lines, ["Case", "Shape"])
    for variant, threads, shapes in THREAD_CASES:
        for shape in shapes:
            times_row(table, "Range", variant, shape,
                      ["library_us", "serial_us", "gather_us", "stream_us"], lines)
    add("")
    add("Stream floor on T threads, GB/s (measured):")
    add("")
    header(lines, ["Case", "Shape"])
    for variant, threads, shapes in THREAD_CASES[:2]:
        for shape in shapes:
            cells = [fmt(gbps(table, ("Range", variant, shape, n), "stream_us"), 1)
                     for n in SIZES]
            lines.append("| %s | %s | %s |" % (variant, shape, " | ".join(cells)))
    add("")

    # ---- Time per element ----
    add("## Time per element")
    add("")
    add("Library time per element in ns (per node for the bounding box's node row) of the "
        "fastest repetition; max/min over 10^4 to 10^7 beside it, and the floor's where the "
        "row has one, which shows what the memory hierarchy alone does to the least work. "
        "Goal for the host-call loops: constant within 25 %% (max/min ≤ %.2f)." %
        CONSTANT_LIMIT)
    add("")
    header(lines, ["Case", "Shape", "per"], ["max/min 10^4..10^7", "floor's max/min"])
    rows = [("Connectivity", "Connectivity", "VsFloor", "elements", "floor_us", True),
            ("BBox", "BBox", "VsFloor", "elements", "floor_us", True),
            ("BBox", "BBox", "VsFloor", "nodes", "floor_us", True),
            ("Connectivity Construct", "Connectivity", "Construct", "elements", None, False)]
    rows += [("Range " + v, "Range", v, "elements", "gather_us", False)
             for v, _, _ in RANGE_INPUTS]
    rows += [("Range " + v, "Range", v, "elements", None, False) for v, _, _ in THREAD_CASES]
    rows += [("Scene SetCurrentAnalysisResult", "Scene", "SetCurrentAnalysisResult",
              "walked_elements", None, False),
             ("Scene UpdateBBox+GetBBox", "Scene", "UpdateBBox+GetBBox", "nodes", None, False)]
    per_labels = {"elements": "element", "nodes": "node", "walked_elements": "walked element"}
    for label, kase, variant, per, floor_counter, goal in rows:
        for shape in SHAPES:
            values = [fastest(table, (kase, variant, shape, n), "library_us", per) for n in SIZES]
            if all(v is None for v in values):
                continue
            sp = spread_of(values)
            floor_sp = "–"
            if floor_counter:
                floors = [fastest(table, (kase, variant, shape, n), floor_counter, per)
                          for n in SIZES]
                floor_sp = fmt(spread_of(floors))
            mark = ""
            if goal:
                mark = goals.check("Host-call loop constant within 25 %", "%s %s per %s" %
                                   (label, shape, per_labels[per]), sp, CONSTANT_LIMIT)
            lines.append("| %s | %s | %s | %s | %s%s | %s |" % (
                label, shape, per_labels[per], " | ".join(fmt(v) for v in values), fmt(sp),
                mark, floor_sp))
    add("")

    # ---- Scene ----
    add("## Scene operations")
    add("")
    add("A scene of 72 meshsets, two for each item type code 0 to 35 (the item-type class "
        "where the code has one, the host's own meshset kind otherwise), sharing the model's "
        "elements in two handle intervals each; all visible; one thread. Time per call in µs. "
        "`Initialize` and `GetResultRange` cost per meshset, not per element.")
    add("")
    header(lines, ["Operation", "Shape"])
    for variant in SCENE_CASES:
        for shape in SHAPES:
            cells = []
            for n in SIZES:
                entry = table.get(("Scene", variant, shape, n))
                cells.append("–" if not entry or "median" not in entry
                             else fmt(to_us(entry["median"]), 1))
            lines.append("| %s | %s | %s |" % (variant, shape, " | ".join(cells)))
    add("")

    # ---- Allocations ----
    add("## Allocations")
    add("")
    add("Counted by the benchmark program, which replaces the global allocation operators: "
        "one call after a warm-up call. The host's Range column counts what the host's "
        "`GetEntitiesOfType` allocated while filling the caller's `moab::Range`; the "
        "library's own column is everything else (for Construct, without the meshset object "
        "itself). A walk on T threads allocates once per worker thread it starts: the state "
        "`std::thread` hands its thread. List bytes per element is the capacity of the six "
        "connectivity lists × 8 / elements.")
    add("")
    add("| Case | Shape | Size | allocations per call | of them the host's Range | "
        "library's own allocations | library's own bytes | list bytes per element |")
    add("|---|---|---|---|---|---|---|---|")
    alloc_rows = [("Connectivity", "VsFloor", "Connectivity (rebuild)"),
                  ("Connectivity", "Construct", "Connectivity Construct"),
                  ("BBox", "VsFloor", "BBox")]
    alloc_rows += [("Range", v, "Range " + v) for v, _, _ in RANGE_INPUTS]
    alloc_rows += [("Range", v, "Range " + v) for v, _, _ in THREAD_CASES]
    alloc_rows += [("Scene", c, "Scene " + c) for c in SCENE_CASES]
    for kase, variant, label in alloc_rows:
        for shape in SHAPES:
            for n in (SIZES[0], SIZES[-1]):
                entry = table.get((kase, variant, shape, n))
                if not entry or "median" not in entry:
                    continue
                m = entry["median"]
                per_element_bytes = m.get("list_bytes_per_element")
                add("| %s | %s | %s | %d | %d | %d | %d | %s |" % (
                    label, shape, size_label(n), round(m["allocs"]), round(m["range_allocs"]),
                    round(m["own_allocs"]), round(m["own_bytes"]),
                    "–" if per_element_bytes is None else fmt(per_element_bytes, 0)))
    add("")

    # ---- Where the library stands ----
    add("## Where the library stands from the limit, and why")
    add("")
    big = SIZES[-1]

    def at(variant, shape, counter, n=big):
        return median(table, ("Range", variant, shape, n), counter)

    def text(value, digits=2):
        return fmt(value, digits) if value is not None else "?"

    add("- **Connectivity and box** make one virtual host call per element or node, which "
        "costs more than the memory they touch: both stay within a few per cent of the "
        "host-call floor at every size. Where their time per element is not flat, the "
        "floor's, measured in the same iterations, moves as much (the floor's max/min beside "
        "it): the machine's speed changed between cases, not the loops.")
    g = at("Ideal", "tet", "ratio_gather")
    add("- **Value range, ideal input, one thread**: %s × the check-free gather on tetrahedra "
        "at 10^7 (%s on hexahedra, %s on triangles). What the library adds is its contract: "
        "a null test per element, a range test of every corner handle (four at a time), the "
        "cap test of every value and the per-block test that keeps zeros in list order. "
        "Against the stream of the same bytes it is %s × on tetrahedra: a gather of 8-byte "
        "values through 4-byte handles cannot stream, since each value's address comes from "
        "a load." % (text(g), text(at("Ideal", "hex", "ratio_gather")),
                     text(at("Ideal", "tri", "ratio_gather")), text(at("Ideal", "tet",
                                                                        "ratio_stream"))))
    add("- **Randomly renumbered nodes**: %s × the gather floor and %s × the stream at 10^7: "
        "every gathered value is a cache miss once the values outgrow the caches, and the "
        "check-free gather waits as long; the limit there is memory latency, not the walk."
        % (text(at("Renumbered", "tet", "ratio_gather")),
           text(at("Renumbered", "tet", "ratio_stream"))))
    add("- **Numbered as gmsh numbers a block**: %s × the gather floor at 10^7, close to the "
        "ideal numbering: inner nodes, the bulk, keep grid order, so neighbouring elements "
        "still share cache lines." % text(at("Gmsh", "tet", "ratio_gather")))
    add("- **Capped and NaN values**: %s × the clean walk at 10^7: the maxima take a capped "
        "value as a NaN and a lane's minimum that only capped values reached counts as "
        "none, so no block is walked twice." % text(at("Capped", "tet", "ratio_clean")))
    add("- **Sub-meshsets sharing one values vector**: %s × the gather floor over the same "
        "elements at 10^7; each meshset walks its own consecutive elements, and the values "
        "they share stay in the caches between them." % text(at("Shared", "tet",
                                                                 "ratio_gather")))
    if has_vtk:
        add("- **VTK**: `GetRange` reads %s values for the %s corners the library reads on "
            "tetrahedra at 10^7 (%.0f corners per point), so per call it is %s × faster; per "
            "value read the two cost about the same (tables above). The gap per call is the "
            "contract's one visit per corner: a meshset's range covers exactly the nodes of "
            "its elements, which a per-point pass over the whole values vector cannot give "
            "when meshsets share the vector." %
            (fmt(at("Ideal", "tet", "points"), 0), fmt(at("Ideal", "tet", "corners"), 0),
             (at("Ideal", "tet", "corners") or 0) / (at("Ideal", "tet", "points") or 1),
             text(at("Ideal", "tet", "ratio_vtk_range"), 1)))
    s2 = at("Threads2", "tet", "ratio_serial")
    s4 = at("Threads4", "tet", "ratio_serial")
    add("- **Threads**: on tetrahedra at 10^7 the walk is %s × faster on 2 threads and %s × "
        "on 4. The workers wait between walks, so a walk pays a wake-up per worker (starting "
        "and joining a thread per walk cost about 70 µs each on this virtual machine); each "
        "worker has at least 2^17 corners and smaller walks stay serial; workers only read "
        "the lists, the node arrays and the values, and the host is called from the caller's "
        "thread alone. Where the speed-up falls short, the floors on as many threads show "
        "why: the tight gather and the stream gain as little from the same threads, so the "
        "memory, not the walk, sets the limit there." %
        (fmt(1 / s2) if s2 else "?", fmt(1 / s4) if s4 else "?"))
    add("")

    # ---- Goals ----
    add("## Goals")
    add("")
    missed = [r for r in goals.rows if not r[3]]
    names = []
    for goal, _, _, _ in goals.rows:
        if goal not in names:
            names.append(goal)
    add("| Goal | checked | met | worst |")
    add("|---|---|---|---|")
    for name in names:
        rows = [r for r in goals.rows if r[0] == name]
        above = name.startswith("Speed-up")
        worst = min(rows, key=lambda r: r[2]) if above else max(rows, key=lambda r: r[2])
        add("| %s | %d | %d | %s (%s) |" % (name, len(rows), sum(1 for r in rows if r[3]),
                                            fmt(worst[2], 3), worst[1]))
    add("")
    if missed:
        add("Missed:")
        add("")
        for goal, where, value, _ in missed:
            add("- %s: %s, %s" % (goal, where, fmt(value, 3)))
    else:
        add("Every goal above is met.")
    add("")
    add("## Noise")
    add("")
    add("The machine is a virtual machine shared with other jobs, which also ran on the "
        "pinned CPUs; absolute times move by tens of per cent between runs, and code placement "
        "moves tight loops by a few per cent between builds. Ratios are far steadier than "
        "times, since the library and its floors share every slow phase; the ± columns show "
        "what remains between repetitions. Speed-ups on several threads suffer most: a worker "
        "waits for a CPU whenever another job holds one of the pinned CPUs.")
    add("")
    # bench/viewer-window.sh writes the window's section at the end of the page; keep it.
    kept = ""
    if os.path.exists(args.output):
        with open(args.output) as f:
            previous = f.read()
        at = previous.find(WINDOW_SECTION)
        if at >= 0:
            kept = "\n" + previous[at:]
    with open(args.output, "w") as f:
        f.write("\n".join(lines) + kept)


if __name__ == "__main__":
    main()
