#!/bin/sh
# Plays a UI script headless on a fresh data folder, or every script of a folder in name
# order on one data folder (so the later ones see what the earlier ones stored). A script's
# line "# args: ..." gives the options of its run (--video reward, --mode battle ...); a line
# "# window: WxH" plays it in a window of that size instead (the device's own screens show
# only there), which needs a display: without one the run is skipped (exit 77).
# Usage: play.sh PROGRAM SCRIPT-OR-FOLDER
set -u
program=$1
target=$2
data=$(mktemp -d) || exit 1
trap 'rm -rf "$data"' EXIT
if [ -d "$target" ]; then scripts=$(ls "$target"/*.gcs); else scripts=$target; fi
# Shots land in the data folder, and labels read in English whatever the machine's language.
cd "$data" || exit 1
export LC_ALL=en_US.UTF-8
for script in $scripts; do
  args=$(sed -n 's/^# args: //p' "$script" | head -n 1)
  window=$(sed -n 's/^# window: //p' "$script" | head -n 1)
  if [ -n "$window" ]; then
    [ -n "${DISPLAY:-}" ] || {
      echo "play.sh: $script plays in a window and there is no display (run under xvfb-run)" >&2
      exit 77
    }
    args="--window $window $args"
  else
    args="--headless $args"
  fi
  # $args is a word list on purpose.
  # shellcheck disable=SC2086
  "$program" --data-dir "$data/game" $args --script "$script" || {
    echo "play.sh: $script failed" >&2
    exit 1
  }
done
