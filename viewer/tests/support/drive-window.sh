#!/usr/bin/env bash
# Runs a command that opens a corvane-view window on the current display, sends it real input
# through xdotool once the window is mapped, and ends with the command's exit status.
#   drive-window.sh 'ACTION;ACTION...' COMMAND [ARGUMENTS...]
# Each ACTION is an xdotool command line in which %W stands for the window's id, for example
# 'key --delay 12 s s s;key Escape' or 'windowkill %W'. After the actions the command is given
# 60 seconds to end. After each action the script waits until the window has drawn what the
# action changed (its process has used no processor time for a quarter of a second), so that on
# a loaded machine the next action meets the panels the last one opened; a window drawing
# without end (an animation) is given at most 20 seconds.
set -uo pipefail
actions=$1
shift
"$@" &
viewer=$!
window=""
for _ in $(seq 150); do
    window=$(xdotool search --onlyvisible --name '^corvane-view' 2>/dev/null | head -n 1)
    [[ -n $window ]] && break
    kill -0 "$viewer" 2>/dev/null || break
    sleep 0.2
done
if [[ -z $window ]]; then
    echo "drive-window: no window appeared" >&2
    kill "$viewer" 2>/dev/null
    wait "$viewer"
    exit 100
fi
cpu_time() { awk '{ print $14 + $15 }' "/proc/$viewer/stat" 2>/dev/null; }
settle() {
    sleep 0.3
    local before after
    before=$(cpu_time)
    for _ in $(seq 80); do
        sleep 0.25
        after=$(cpu_time)
        [[ -z $after || $after == "$before" ]] && return
        before=$after
    done
}
settle  # the first frames are drawn
IFS=';' read -ra steps <<<"$actions"
for step in "${steps[@]}"; do
    read -ra words <<<"${step//%W/$window}"
    xdotool "${words[@]}"
    settle
done
for _ in $(seq 300); do
    kill -0 "$viewer" 2>/dev/null || break
    sleep 0.2
done
if kill -0 "$viewer" 2>/dev/null; then
    echo "drive-window: the window did not end" >&2
    kill "$viewer"
fi
wait "$viewer"
