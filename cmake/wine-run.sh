#!/bin/sh
# Runs a cross-built program under Wine; WINEPREFIX and HOME come from ./run.
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
exec /usr/lib/wine/wine64 "$@"
