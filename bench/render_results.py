#!/usr/bin/env python3
"""Renders bench/RESULTS.md from the benchmark program's JSON output (standard library only).

Usage: render_results.py RESULTS_JSON OUTPUT_MD --command CMD [--machine TEXT] [--cores N]
                         [--memory TEXT]

The JSON must come from --benchmark_out (or --benchmark_format=json) with repetitions, holding
both the repetitions (for the fastest one) and the aggregates (median and stddev).
"""

import argparse
import json
import sys

SIZES = [1000, 10000, 100000, 1000000, 10000000]
SHAPES = ["tet", "hex", "tri"]
SHAPE_NAMES = {"tet": "tetrahedra", "hex": "hexahedra", "tri": "triangles"}
# Case, what the library call is, what the floor is, ratio goal (from 10^5 elements up).
FLOOR_CASES = [
    ("Connectivity", "CreateConnectivity again on a built meshset",
     "GetEntitiesOfType per shape + GetElementNodes per element into a sized list", 1.10),
    ("Range", "SetCurrentAnalysisResult of a part plastic (support rules + range walk)",
     "plain gather of the same corner values with min and max, no checks", 1.05),
    ("BBox", "UpdateBBox",
     "GetEntitiesOfType for the vertices + GetNodeCoordinates per node, min and max", 1.10),
]
SCENE_CASES = ["Initialize", "SetCurrentAnalysisResult", "GetResultRange", "UpdateBBox+GetBBox"]
RATIO_FROM = 100000
CONSTANT_FROM, CONSTANT_TO, CONSTANT_LIMIT = 10000, 10000000, 1.25


def size_label(n):
    exponent = len(str(n)) - 1
    return "10^%d" % exponent if n == 10 ** exponent else str(n)


def load(path):
    with open(path) as f:
        data = json.load(f)
    table = {}
    for entry in data.get("benchmarks", []):
        name = entry["run_name"].replace("/manual_time", "")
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
    return ("%." + str(digits) + "f") % value


def ratio_table(table, lines):
    header = "| Case | Shape | " + " | ".join(size_label(n) for n in SIZES) + " | Goal |"
    lines.append(header)
    lines.append("|" + "---|" * (len(SIZES) + 3))
    misses = []
    for kase, _, _, goal in FLOOR_CASES:
        for shape in SHAPES:
            cells = []
            for n in SIZES:
                entry = table.get((kase, "VsFloor", shape, n))
                if not entry or "median" not in entry:
                    cells.append("–")
                    continue
                ratio = entry["median"]["ratio"]
                spread = entry.get("stddev", {}).get("ratio", 0.0)
                mark = ""
                if n >= RATIO_FROM and ratio > goal:
                    mark = " ✗"
                    misses.append("%s %s %s: %.3f" % (kase, shape, size_label(n), ratio))
                cells.append("%.3f ±%.3f%s" % (ratio, spread, mark))
            lines.append("| %s | %s | %s | ≤ %.2f |" % (kase, shape, " | ".join(cells), goal))
    return misses


def per_element(table, kase, variant, shape, n, per="elements", side="library_us"):
    """Time per element (or node) of the fastest repetition, in ns: noise only adds time."""
    entry = table.get((kase, variant, shape, n))
    if not entry or "median" not in entry:
        return None
    runs = entry.get("repetitions") or [entry["median"]]
    us = min(run[side] if side in run else to_us(run) for run in runs)
    median = entry["median"]
    count = median.get(per) or median.get("elements")
    return 1000.0 * us / count


# Rows of the per-element table: label, case, variant, what the time is divided by, whether the
# constancy goal applies (the three loops with floors) or the row is shown for information.
CONSTANCY_ROWS = [
    ("Connectivity", "Connectivity", "VsFloor", "elements", True),
    ("Range", "Range", "VsFloor", "elements", True),
    ("BBox", "BBox", "VsFloor", "elements", True),
    ("BBox", "BBox", "VsFloor", "nodes", True),
    ("Connectivity Construct", "Connectivity", "Construct", "elements", False),
    ("Scene SetCurrentAnalysisResult", "Scene", "SetCurrentAnalysisResult", "walked_elements",
     False),
    ("Scene UpdateBBox+GetBBox", "Scene", "UpdateBBox+GetBBox", "nodes", False),
]
PER_LABELS = {"elements": "element", "nodes": "node", "walked_elements": "walked element"}


def spread_of(values):
    window = [v for n, v in zip(SIZES, values)
              if v is not None and CONSTANT_FROM <= n <= CONSTANT_TO]
    return max(window) / min(window) if window else float("nan")


def constancy_table(table, lines):
    lines.append("| Case | Shape | per | " + " | ".join(size_label(n) for n in SIZES) +
                 " | max/min 10^4..10^7 | floor's max/min |")
    lines.append("|" + "---|" * (len(SIZES) + 5))
    misses = []
    for label, kase, variant, per, goal in CONSTANCY_ROWS:
        for shape in SHAPES:
            values = [per_element(table, kase, variant, shape, n, per) for n in SIZES]
            if all(v is None for v in values):
                continue
            spread = spread_of(values)
            floor_spread = "–"
            if variant == "VsFloor":
                floors = [per_element(table, kase, variant, shape, n, per, "floor_us")
                          for n in SIZES]
                floor_spread = fmt(spread_of(floors))
            mark = ""
            if goal and spread > CONSTANT_LIMIT:
                mark = " ✗"
                misses.append("%s %s per %s: %.2f (floor: %s)" %
                              (label, shape, PER_LABELS[per], spread, floor_spread))
            elif not goal:
                mark = " (information)"
            cells = ["–" if v is None else fmt(v) for v in values]
            lines.append("| %s | %s | %s | %s | %.2f%s | %s |" %
                         (label, shape, PER_LABELS[per], " | ".join(cells), spread, mark,
                          floor_spread))
    return misses


def allocation_table(table, lines):
    lines.append("| Case | Shape | Size | allocations per call | of them the host's Range | "
                 "library's own allocations | library's own bytes | list bytes per element |")
    lines.append("|---|---|---|---|---|---|---|---|")
    rows = [("Connectivity", "VsFloor"), ("Connectivity", "Construct"), ("Range", "VsFloor"),
            ("BBox", "VsFloor")] + [("Scene", c) for c in SCENE_CASES]
    for kase, variant in rows:
        for shape in SHAPES:
            for n in (SIZES[0], SIZES[-1]):
                entry = table.get((kase, variant, shape, n))
                if not entry or "median" not in entry:
                    continue
                m = entry["median"]
                label = kase + ("" if variant == "VsFloor" else " " + variant)
                if kase == "Connectivity" and variant == "VsFloor":
                    label = "Connectivity (rebuild)"
                per_element_bytes = m.get("list_bytes_per_element")
                lines.append("| %s | %s | %s | %d | %d | %d | %d | %s |" % (
                    label, shape, size_label(n), round(m["allocs"]), round(m["range_allocs"]),
                    round(m["own_allocs"]), round(m["own_bytes"]),
                    "–" if per_element_bytes is None else fmt(per_element_bytes, 0)))


def scene_table(table, lines):
    lines.append("| Operation | Shape | " + " | ".join(size_label(n) for n in SIZES) + " |")
    lines.append("|" + "---|" * (len(SIZES) + 2))
    for variant in SCENE_CASES:
        for shape in SHAPES:
            cells = []
            for n in SIZES:
                entry = table.get(("Scene", variant, shape, n))
                cells.append("–" if not entry or "median" not in entry
                             else fmt(to_us(entry["median"]), 1))
            lines.append("| %s | %s | %s |" % (variant, shape, " | ".join(cells)))


def floor_times(table, lines):
    lines.append("| Case | Shape | " + " | ".join(size_label(n) for n in SIZES) + " |")
    lines.append("|" + "---|" * (len(SIZES) + 2))
    for kase, _, _, _ in FLOOR_CASES:
        for shape in SHAPES:
            cells = []
            for n in SIZES:
                entry = table.get((kase, "VsFloor", shape, n))
                if not entry or "median" not in entry:
                    cells.append("–")
                    continue
                m = entry["median"]
                cells.append("%s / %s" % (fmt(m["library_us"], 1), fmt(m["floor_us"], 1)))
            lines.append("| %s | %s | %s |" % (kase, shape, " | ".join(cells)))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("results")
    parser.add_argument("output")
    parser.add_argument("--command", required=True)
    parser.add_argument("--machine", default="unknown")
    parser.add_argument("--cores", default="unknown")
    parser.add_argument("--memory", default="unknown")
    parser.add_argument("--repetitions", default="unknown")
    parser.add_argument("--benchmark-version", default="")
    args = parser.parse_args()

    context, table = load(args.results)
    if not table:
        sys.exit("no aggregate results in %s (run with repetitions)" % args.results)

    lines = []
    add = lines.append
    add("# Benchmark results")
    add("")
    add("Generated by `%s` on %s; do not edit by hand." % (args.command, context.get("date", "?")))
    add("")
    add("## Machine and build")
    add("")
    add("- CPU: %s (lscpu); %s virtual CPUs visible, shared with other jobs (the benchmark "
        "runs on one thread); %s memory" % (args.machine, args.cores, args.memory))
    add("- Caches (per the benchmark library): " + ", ".join(
        "L%d %s %d KiB" % (c["level"], c["type"], c["size"] // 1024)
        for c in context.get("caches", [])))
    add("- Compiler: %s; flags: `%s`; shared library (the default build)" %
        (context.get("compiler", "?"), context.get("flags", "?")))
    version = args.benchmark_version or context.get("library_version", "")
    add("- Google Benchmark %s (Debian's package, which calls itself a debug build; that "
        "concerns its own code, not the measured loops)" % version)
    add("- %s repetitions of every case: ratios and times per call are medians over them, "
        "times per element the fastest of them" % args.repetitions)
    add("")
    add("## Library against floor")
    add("")
    add("Each ratio is library time / floor time. Library and floor run alternately, iteration "
        "by iteration, in the same benchmark (the order swaps every iteration); the figure is "
        "the median of the per-iteration ratios, then the median over repetitions (± the "
        "standard deviation over repetitions). The floors are compiled into a shared library "
        "of their own, as the library is, so that both call the host from a shared object "
        "through the same interface pointer. ✗ marks a goal missed.")
    add("")
    for kase, library, floor, goal in FLOOR_CASES:
        add("- **%s**: library: %s; floor: %s. Goal ≤ %.2f from 10^5 elements." %
            (kase, library, floor, goal))
    add("")
    misses = ratio_table(table, lines)
    add("")
    add("Library / floor time per call in µs:")
    add("")
    floor_times(table, lines)
    add("")
    add("## Time per element")
    add("")
    add("Library time per element in ns (per node for the second bounding-box row), of the "
        "fastest repetition, since a shared machine only ever adds time; goal: "
        "constant within 25 %% from 10^4 to 10^7 (max/min ≤ %.2f) for the three loops with "
        "floors. The floor's spread beside it shows what the memory hierarchy alone does to "
        "the least work. Rows marked (information): `Construct` includes the first touch of "
        "the new list's memory; the scene rows divide by the elements the range walk visits "
        "(meshsets whose rules accept the result) and by the nodes the box visits (nodes on a "
        "boundary between meshsets count once per meshset), and include a fixed cost per "
        "meshset." % CONSTANT_LIMIT)
    add("")
    misses += constancy_table(table, lines)
    add("")
    add("## Scene operations")
    add("")
    add("A scene of 72 meshsets, two for each item type code 0 to 35 (the item-type class where "
        "the code has one, the host's own meshset kind otherwise), sharing the model's elements "
        "in two handle intervals each; all visible. Time per call in µs. `Initialize` and "
        "`GetResultRange` cost per meshset, not per element.")
    add("")
    scene_table(table, lines)
    add("")
    add("## Allocations")
    add("")
    add("Counted by the benchmark program, which replaces the global allocation operators: "
        "one call after a warm-up call. The host's Range column counts what the host's "
        "`GetEntitiesOfType` allocated while filling the caller's `moab::Range`; the library's "
        "own column is everything else (for Construct, without the meshset object itself). "
        "List bytes per element is the capacity of the six connectivity lists × 8 / elements. "
        "The scene's box allocates only inside the host's Range, which grows its interval "
        "storage as the host inserts each meshset's vertex intervals (a few per meshset).")
    add("")
    allocation_table(table, lines)
    add("")
    add("## Goals")
    add("")
    if misses:
        add("Missed:")
        add("")
        for miss in misses:
            add("- " + miss)
    else:
        add("Every ratio and per-element goal above is met.")
    add("")
    add("Why the value-range walk's time per element grows with the model, for the floor as "
        "much as for the library: the walk reads, per element, its 8-byte pointer and its "
        "corner handles (4 bytes each) in list order, and gathers the corner values. Up to "
        "10^5 elements these fit the caches; at 10^7 they stream from memory, and both walks "
        "then run at the single-thread memory bandwidth of this machine:")
    add("")
    corners = {"tet": 4, "hex": 8, "tri": 3}
    for shape in SHAPES:
        ns = per_element(table, "Range", "VsFloor", shape, SIZES[-1])
        floor_ns = per_element(table, "Range", "VsFloor", shape, SIZES[-1], side="floor_us")
        if ns is None or floor_ns is None:
            continue
        streamed = 8 + 4 * corners[shape]
        add("- %s: %d bytes streamed per element; at 10^7, %.1f GB/s (library), %.1f GB/s "
            "(floor)" % (SHAPE_NAMES[shape], streamed, streamed / ns, streamed / floor_ns))
    add("")
    add("Connectivity and bounding box make one host call per element or node, which costs "
        "more than the memory they touch, so their time per element stays flat.")
    add("")
    add("## Noise")
    add("")
    add("The machine is a virtual machine shared with other jobs; absolute times move by tens "
        "of per cent between runs, and code placement moves tight loops by a few per cent "
        "between builds. Ratios are far steadier than times, since library and floor share "
        "every slow phase; the ± column shows what remains between repetitions.")
    add("")
    with open(args.output, "w") as f:
        f.write("\n".join(lines))


if __name__ == "__main__":
    main()
