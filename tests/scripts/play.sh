#!/bin/sh
# Plays a UI script headless on a fresh data folder, or every script of a folder in name
# order on one data folder (so the later ones see what the earlier ones stored). A script's
# line "# args: ..." gives the options of its run (--video reward, --mode battle ...).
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
  # $args is a word list on purpose.
  # shellcheck disable=SC2086
  "$program" --headless --data-dir "$data/game" $args --script "$script" || {
    echo "play.sh: $script failed" >&2
    exit 1
  }
done
