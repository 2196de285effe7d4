#!/usr/bin/env python3
"""Draws every .geo, .pos and .msh of gmsh's tutorials and demos (Debian's gmsh-doc) with
corvane-view, with its defaults, and writes a Markdown table of the outcomes: a picture that shows
the model, or the one error line that says why not, and what the picture shows (the meshsets, what
they hold, the view, whether volumes are see-through, how many elements were left out, and which
post-processing view it shows as the result). Exits 1 when a run crashed, timed out or drew a blank
picture, or when the formats differ.

With --formats TOOL (the tests' corvane_view_write_formats), each model that draws is also
written as msh 2.2, msh 4.1 and binary msh 4.1 and drawn from each file: the column Formats says
whether the three give the same meshsets and element counts.

Usage: survey.py VIEWER WORK_DIR [--order2 NAME ...] [--only NAME ...] [--timeout S]
                 [--formats TOOL]
  e.g. viewer/tests/gmsh-doc/survey.py build/viewer/corvane-view /tmp/survey \
           --order2 t1.geo t5.geo boolean.geo \
           --formats build/viewer/tests/corvane_view_write_formats > survey.md
"""
import argparse
import gzip
import os
import re
import shutil
import struct
import subprocess
import sys
import time
import zlib

DOC = "/usr/share/doc/gmsh-doc/doc/gmsh"
FOLDERS = ["tutorial", "demos/api", "demos/boolean", "demos/post_processing", "demos/simple_geo",
           "demos/struct"]


def copy_tree(source, target):
    """Copies a folder of gmsh-doc, unpacking the gzipped files, so that includes resolve."""
    os.makedirs(target, exist_ok=True)
    for name in os.listdir(source):
        path = os.path.join(source, name)
        if os.path.isdir(path):
            continue
        if name.endswith(".gz"):
            with gzip.open(path, "rb") as packed, open(os.path.join(target, name[:-3]), "wb") as out:
                shutil.copyfileobj(packed, out)
        else:
            shutil.copy(path, target)


def read_png(path):
    """Width, height, channel count and rows of an 8-bit RGB or RGBA PNG."""
    with open(path, "rb") as f:
        data = f.read()
    pos, chunks, header = 8, [], None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            chunks.append(body)
        pos += 12 + length
    width, height, depth, color = header[:4]
    channels = {2: 3, 6: 4}[color]
    assert depth == 8
    raw = zlib.decompress(b"".join(chunks))
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = previous[i]
            c = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        previous = line
    return width, height, channels, rows


def model_fraction(path):
    """The fraction of the drawing area (left of the legend, above the caption) that is not
    background."""
    width, height, channels, rows = read_png(path)
    background = bytes(rows[0][0:3])
    drawn = 0
    area_w, area_h = int(width * 0.7), int(height * 0.85)
    for y in range(0, area_h, 2):
        row = rows[y]
        for x in range(0, area_w, 2):
            if bytes(row[x * channels:x * channels + 3]) != background:
                drawn += 1
    return drawn / ((area_w // 2) * (area_h // 2))


def wrap_order2(folder, name):
    """A .geo that meshes the given one at order 2."""
    wrapper = os.path.join(folder, name[:-4] + "-order2.geo")
    with open(wrapper, "w") as f:
        f.write('Mesh.ElementOrder = 2;\nInclude "%s";\nSetOrder 2;\n' % name)
    return wrapper


def meshsets(report):
    """The report's meshset lines (names, visibility, element counts, points and lines)."""
    begin = report.find("Meshsets by item type")
    end = report.find("\nScene\n", begin)
    if begin < 0 or end < 0:
        return []
    kept = []
    for line in report[begin:end].splitlines()[1:]:
        if re.match(r"  \S", line) or re.match(r"    #", line) or \
                re.match(r"        (nodes|lines|left out) ", line):
            kept.append(line.strip())
    return kept


# The report's reasons for leaving elements out, by their first words, in a few words.
LEFT_OUT = {"in no physical": "on the skin of higher elements",
            "at geometry points": "construction points",
            "of shapes the": "of shapes not drawn",
            "naming a node": "with unknown nodes"}


def shows(report):
    """What the picture shows, in a few words: the visible meshsets and their elements, the
    view, see-through volumes and the elements left out."""
    visible, totals, shown = 0, {}, 0
    lines = meshsets(report)
    for line in lines:
        match = re.match(r"#\d+ '.*'  (visible|hidden), (.*)", line)
        if match:
            shown = match.group(1) == "visible"
            visible += shown
            for part in match.group(2).split(", "):
                shape = part.split(" ")
                if shown and len(shape) == 2 and shape[1].isdigit():
                    totals[shape[0]] = totals.get(shape[0], 0) + int(shape[1])
        match = re.match(r"(lines|nodes) +(\d+) (line segment|point)", line)
        if match and shown:
            key = "line segments" if match.group(1) == "lines" else "points"
            totals[key] = totals.get(key, 0) + int(match.group(2))
    count = sum(1 for line in lines if line.startswith("#"))
    text = "%d of %d meshset(s)" % (visible, count)
    if totals:
        text += ": " + ", ".join("%s %d" % item for item in totals.items())
    view = re.search(r"\n  view +(\S+)", report)
    if view:
        text += "; %s view" % view.group(1)
    if "volumes see-through" in report:
        text += "; volumes see-through"
    left = re.search(r"\nLeft out +(.*?)\nSettings", report, re.S)
    if left and not left.group(1).startswith("no element"):
        counts = re.findall(r"(\d+) element\(s\) ([a-z]+ [a-z]+ [a-z]+)", left.group(1))
        text += "; left out " + ", ".join("%s %s" % (n, LEFT_OUT.get(why, why)) for n, why in counts)
    return text


def run(viewer, model, picture, timeout):
    """Outcome, message, seconds and the report of one run."""
    start = time.time()
    try:
        done = subprocess.run([viewer, model, "-o", picture, "--size", "320x240"],
                              cwd=os.path.dirname(model), capture_output=True, text=True,
                              timeout=timeout)
    except subprocess.TimeoutExpired:
        return "timeout", "no picture within %d s" % timeout, timeout, ""
    seconds = time.time() - start
    errors = [l for l in done.stderr.splitlines() if "error:" in l]
    warnings = [l for l in done.stderr.splitlines() if "warning:" in l]
    if done.returncode != 0:
        message = errors[0] if errors else (done.stderr.strip().splitlines() or ["(no message)"])[-1]
        return "exit %d" % done.returncode, message.replace("corvane-view: error: ", ""), seconds, ""
    fraction = model_fraction(picture)
    if fraction < 0.002:
        return "blank", "the picture shows nothing", seconds, done.stdout
    notes = [w.replace("corvane-view: warning: ", "") for w in warnings]
    for line in done.stdout.splitlines():
        if line.startswith("Result     ") and "(view " in line:
            title, view = line[len("Result     "):].split(" (view ", 1)
            notes.insert(0, "shows view %s '%s'" % (view.split(",")[0], title))
    return "picture", "; ".join(notes), seconds, done.stdout


def formats(tool, viewer, model, timeout):
    """Whether msh 2.2, 4.1 and binary files of the model give the same meshsets."""
    prefix = model[:-4] + "-format"
    try:
        done = subprocess.run([tool, model, prefix], cwd=os.path.dirname(model),
                              capture_output=True, text=True, timeout=timeout)
    except subprocess.TimeoutExpired:
        return "not written (timeout)", True
    if done.returncode != 0:
        return "not written", False
    found = []
    for suffix in ("-22.msh", "-41.msh", "-binary.msh"):
        _, _, _, report = run(viewer, prefix + suffix, prefix + ".png", timeout)
        found.append(meshsets(report))
    if found[0] and found[0] == found[1] == found[2]:
        return "same", False
    return "differ", True


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("viewer")
    parser.add_argument("output")
    parser.add_argument("--order2", nargs="*", default=[])
    parser.add_argument("--only", nargs="*", default=[])
    parser.add_argument("--timeout", type=int, default=120)
    parser.add_argument("--formats", default="")
    args = parser.parse_args()
    viewer = os.path.abspath(args.viewer)
    work = os.path.abspath(args.output)
    cases = []
    for folder in FOLDERS:
        source = os.path.join(DOC, folder)
        target = os.path.join(work, folder)
        copy_tree(source, target)
        # The files of gmsh-doc itself (unpacked names), not what an earlier survey wrote into
        # the work folder (order-2 wrappers, format copies, meshes written by the scripts).
        for name in sorted(n[:-3] if n.endswith(".gz") else n for n in os.listdir(source)):
            if not name.endswith((".geo", ".pos", ".msh")):
                continue
            label = folder + "/" + name
            if args.only and name not in args.only and label not in args.only:
                continue
            cases.append((label + "", os.path.join(target, name), 1))
            if name in args.order2 or label in args.order2:
                cases.append((label, wrap_order2(target, name), 2))
    print("| File | Order 1 | Order 2 | Shows | Formats | Note |")
    print("|---|---|---|---|---|---|")
    failures = 0
    rows = {}
    for label, model, order in cases:
        picture = model[:-4] + ".png"
        outcome, message, seconds, report = run(viewer, model, picture, args.timeout)
        failures += outcome in ("blank", "exit 4", "timeout") or outcome.startswith("exit -")
        row = rows.setdefault(label, {"order": {}, "shows": "", "formats": "", "note": ""})
        row["order"][order] = "%s (%.1f s)" % (outcome, seconds)
        if order == 1:
            row["note"] = message.replace("|", "/")
            if outcome == "picture":
                row["shows"] = shows(report).replace("|", "/")
                if args.formats and "list-based, placed" in report:
                    # A list-based view carries its own elements, which mesh files do not hold.
                    row["formats"] = "n/a (list view)"
                elif args.formats:
                    row["formats"], bad = formats(os.path.abspath(args.formats), viewer, model,
                                                  args.timeout)
                    failures += bad
    for label, row in rows.items():
        print("| `%s` | %s | %s | %s | %s | %s |" % (label, row["order"].get(1, ""),
                                                   row["order"].get(2, ""), row["shows"],
                                                   row["formats"], row["note"]), flush=True)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
