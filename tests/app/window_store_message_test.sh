#!/usr/bin/env bash
# A store that cannot be written at start: the saved level is still played, the log says at error
# level that nothing is saved, and a window shows the message popup once. The store is made
# unwritable by a folder in place of its write-ahead log, which stops root too. The picture of the
# window with the message goes to the artifacts folder.
# usage: window_store_message_test.sh PINROPES PNG_CHECK CONFIG_DIR ARTIFACTS
set -u
game="$1" png_check="$2" config="$3" artifacts="$4"
needs=""
. "$(dirname "${BASH_SOURCE[0]}")/virtual_display.sh"
data="$work/data"

# Level 2 is saved as the level to start with.
"$game" --headless --accept-privacy --config-dir "$config" --data-dir "$data" --level 1 --autoplay 1 >/dev/null 2>&1 ||
  { echo "the first run failed"; exit 1; }
rm -f "$data/preferences.sqlite3-wal" "$data/preferences.sqlite3-shm"
mkdir "$data/preferences.sqlite3-wal"

shot="$artifacts/window-progress-not-saved.png"
"$game" --config-dir "$config" --data-dir "$data" --frames 20 --screenshot "$shot" >"$work/run.log" 2>&1 ||
  { echo "the window run failed"; cat "$work/run.log"; exit 1; }
cat "$work/run.log"
grep -q '^\[E\] Preferences: cannot write .*the saved values are read' "$work/run.log" || exit 1
grep -q '^\[E\] The progress of this run will not be saved' "$work/run.log" || exit 1
grep -q 'level 2 (won.json): started' "$work/run.log" || { echo "the saved level was not read"; exit 1; }
"$png_check" "$shot" 540 960
