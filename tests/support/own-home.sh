#!/bin/sh
# Runs a test with a home and XDG folders of its own, made empty for it and
# removed after it: whatever the test or the toolkit writes there (the file
# dialogs' history, settings, menu entries, caches) never reaches the user's
# own, and no test sees what another left.
# Usage: own-home.sh COMMAND [ARGUMENT...]
set -eu
home=$(mktemp -d "${TMPDIR:-/tmp}/plurinoms-home.XXXXXXXX")
trap 'rm -rf "$home"' EXIT
trap 'exit 143' TERM
trap 'exit 130' INT
mkdir -m 700 "$home/runtime"
export HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
    XDG_CACHE_HOME="$home/.cache" XDG_STATE_HOME="$home/.local/state" XDG_RUNTIME_DIR="$home/runtime"
status=0
"$@" || status=$?
exit "$status"
