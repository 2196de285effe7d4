#!/usr/bin/env python3
"""Draws every .geo, .pos and .msh of gmsh's tutorials and demos (Debian's gmsh-doc) with
corvane-view, with its defaults, and writes a Markdown table of the outcomes: a picture that shows
the model (and which view it shows as the result), or the one error line that says why not.
Exits 1 when a run crashed, timed out or drew a blank picture.

Usage: survey.py VIEWER WORK_DIR [--order2 NAME ...] [--only NAME ...] [--timeout S]
  e.g. viewer/tests/gmsh-doc/survey.py build/viewer/corvane-view /tmp/survey \
           --order2 t1.geo t5.geo boolean.geo > survey.md
"""
import argparse
import gzip
import os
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


def run(viewer, model, picture, timeout):
    start = time.time()
    try:
        done = subprocess.run([viewer, model, "-o", picture, "--size", "320x240"],
                              cwd=os.path.dirname(model), capture_output=True, text=True,
                              timeout=timeout)
    except subprocess.TimeoutExpired:
        return "timeout", "no picture within %d s" % timeout, timeout
    seconds = time.time() - start
    errors = [l for l in done.stderr.splitlines() if "error:" in l]
    warnings = [l for l in done.stderr.splitlines() if "warning:" in l]
    if done.returncode != 0:
        message = errors[0] if errors else (done.stderr.strip().splitlines() or ["(no message)"])[-1]
        return "exit %d" % done.returncode, message.replace("corvane-view: error: ", ""), seconds
    fraction = model_fraction(picture)
    if fraction < 0.002:
        return "blank", "the picture shows nothing", seconds
    notes = [w.replace("corvane-view: warning: ", "") for w in warnings]
    for line in done.stdout.splitlines():
        if line.startswith("Result     ") and "(view " in line:
            title, view = line[len("Result     "):].split(" (view ", 1)
            notes.insert(0, "shows view %s '%s'" % (view.split(",")[0], title))
    return "picture", "; ".join(notes), seconds


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("viewer")
    parser.add_argument("output")
    parser.add_argument("--order2", nargs="*", default=[])
    parser.add_argument("--only", nargs="*", default=[])
    parser.add_argument("--timeout", type=int, default=120)
    args = parser.parse_args()
    viewer = os.path.abspath(args.viewer)
    work = os.path.abspath(args.output)
    cases = []
    for folder in FOLDERS:
        source = os.path.join(DOC, folder)
        target = os.path.join(work, folder)
        copy_tree(source, target)
        for name in sorted(os.listdir(target)):
            if not name.endswith((".geo", ".pos", ".msh")) or name.endswith("-order2.geo"):
                continue
            label = folder + "/" + name
            if args.only and name not in args.only and label not in args.only:
                continue
            cases.append((label + "", os.path.join(target, name), 1))
            if name in args.order2 or label in args.order2:
                cases.append((label, wrap_order2(target, name), 2))
    print("| File | Order | Outcome | Seconds | Message |")
    print("|---|---|---|---|---|")
    failures = 0
    for label, model, order in cases:
        picture = model[:-4] + ".png"
        outcome, message, seconds = run(viewer, model, picture, args.timeout)
        failures += outcome in ("blank", "exit 4", "timeout") or outcome.startswith("exit -")
        print("| %s | %d | %s | %.1f | %s |" % (label, order, outcome, seconds,
                                                message.replace("|", "/")), flush=True)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
