#!/usr/bin/env bash
# Builds the benchmark program in Release, runs it and renders bench/RESULTS.md.
#
# Usage: bench/run.sh [--quick] [BUILD_DIR]
#   (default)  every case at 10^3 to 10^7 elements, 5 repetitions; writes bench/RESULTS.md and
#              BUILD_DIR/bench-results.json. About 15 minutes and up to 4 GB of memory once
#              the gmsh meshes are cached; the first time, gmsh meshes them in about 20 minutes
#              more (13 of them for Delaunay's 10^7 tetrahedra, which peak at 5.3 GB).
#   --quick    CI mode: every case at 10^3 and 10^4 elements, once and briefly; checks that the
#              program builds and every case runs without error. Writes nothing. Under a minute
#              after the build.
# BUILD_DIR defaults to $CORVANE_BUILD_DIR, else build/bench-release. CORVANE_BUILD_JOBS sets the
# build's parallel jobs (default: all cores). The floors are built for this machine
# (-march=native). The output says whether the VTK comparison is in (it needs libvtk9-dev;
# without it the VTK cases are left out) and whether the gmsh meshes are (libgmsh-dev): they are
# meshed on first use and cached in BUILD_DIR/bench/meshes, which takes minutes at 10^7
# elements (the quick run meshes only its small sizes, in seconds).
# CORVANE_BENCH_CPUS pins the program to a CPU list (taskset -c), for example 11-14: four CPUs,
# so that the four-thread cases have their own; RESULTS.md records the list.
# CORVANE_BENCH_FILTER runs only the matching cases (the page then has gaps).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

quick=false
if [[ ${1:-} == --quick ]]; then
    quick=true
    shift
fi
build_dir=${1:-${CORVANE_BUILD_DIR:-build/bench-release}}
jobs=${CORVANE_BUILD_JOBS:-$(nproc)}

cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=Release -DCORVANE_DRAWIT_BUILD_BENCHMARKS=ON \
    -DCORVANE_DRAWIT_BUILD_TESTS=OFF -DCORVANE_DRAWIT_BUILD_EXAMPLES=OFF >/dev/null
cmake --build "$build_dir" -j "$jobs" --target corvane_bench
program=$build_dir/bench/corvane_bench
if grep -q '^CORVANE_BENCH_WITH_GMSH:BOOL=ON$' "$build_dir/CMakeCache.txt"; then
    echo "gmsh meshes: included (cached in $build_dir/bench/meshes; meshed on first use)"
else
    echo "gmsh meshes: left out (gmsh not found; install libgmsh-dev and use a new build folder)"
fi
if grep -q '^CORVANE_BENCH_WITH_VTK:BOOL=ON$' "$build_dir/CMakeCache.txt"; then
    echo "VTK comparison: included"
else
    echo "VTK comparison: left out (VTK not found; install libvtk9-dev and use a new build folder)"
fi
cpus=${CORVANE_BENCH_CPUS:-}
run=("$program")
if [[ -n $cpus ]]; then
    run=(taskset -c "$cpus" "$program")
fi

if $quick; then
    # A case that finds a wrong result reports an error; the JSON shows it.
    out=$build_dir/bench-quick.json
    "${run[@]}" --benchmark_filter='/(1000|10000)(/|$)' --benchmark_min_time=0.01 \
        --benchmark_format=console --benchmark_out="$out" --benchmark_out_format=json
    if grep -q '"error_occurred": true' "$out"; then
        echo "FAIL: a benchmark case reported an error (see $out)" >&2
        exit 1
    fi
    echo "benchmark program ok"
    exit 0
fi

repetitions=5
out=$build_dir/bench-results.json
"${run[@]}" --benchmark_repetitions=$repetitions --benchmark_display_aggregates_only=true \
    --benchmark_min_time=0.3 --benchmark_format=console \
    --benchmark_filter="${CORVANE_BENCH_FILTER:-.}" \
    --benchmark_out="$out" --benchmark_out_format=json
if grep -q '"error_occurred": true' "$out"; then
    echo "FAIL: a benchmark case reported an error (see $out)" >&2
    exit 1
fi

machine=$(lscpu | sed -n 's/^Model name: *//p' | head -n 1)
cores=$(nproc)
memory=$(free -h | awk '/^Mem:/ { print $2 }')
benchmark_version=$(dpkg-query -W -f='${Version}' libbenchmark-dev 2>/dev/null || true)
vtk_version=$(dpkg-query -W -f='${Version}' libvtk9-dev 2>/dev/null || true)
python3 bench/render_results.py "$out" bench/RESULTS.md --command "bench/run.sh" \
    --machine "${machine:-unknown}" --cores "$cores" --memory "${memory:-unknown}" \
    --repetitions "$repetitions" --benchmark-version "$benchmark_version" \
    --vtk-version "$vtk_version" --cpus "$cpus"
echo "wrote bench/RESULTS.md"
