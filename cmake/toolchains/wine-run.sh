#!/bin/sh
# Runs a Windows program under Wine without a display and without Wine's own chatter. A caller
# may set WINEPREFIX (scripts/ci/windows.sh uses a fresh one in a temporary folder); otherwise
# Wine's default prefix is used and created on first use. Wine's exit code is the program's.
WINEDEBUG=${WINEDEBUG:--all}
# No .NET or HTML engine download prompts: the programs use neither.
WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
export WINEDEBUG WINEDLLOVERRIDES
unset DISPLAY WAYLAND_DISPLAY
exec wine "$@"
