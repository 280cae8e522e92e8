#!/bin/sh
# The browser build plays a desktop recording to the desktop's end: one match of each mode
# is recorded by the native program, then replayed by it and by the node program of the
# browser build (scripts/web), and the final state hashes must be the recording's. Every
# hash is printed, so a mismatch shows which build moved.
#   replay-hash.sh NATIVE_PROGRAM NODE_PROGRAM.js
# Exits 77 (skipped) when the node program has not been built.
set -u
native=$1
node_program=$2
if [ ! -f "$node_program" ]; then
  echo "no $node_program: scripts/web builds it"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The hash of a --stats line.
hash_of() { sed -n 's/.*"hash":"\([0-9a-f]*\)".*/\1/p' "$1"; }

failed=0
seed=7
for mode in endless timing battle; do
  rec=$work/$mode.rec
  seed=$((seed + 1))
  if ! "$native" --headless --mode "$mode" --seed "$seed" --autopilot --seconds 60 --record "$rec" --stats \
      --data-dir "$work/record" >"$work/record.out" 2>"$work/record.err"; then
    echo "$mode: recording failed:"; cat "$work/record.err"; failed=1; continue
  fi
  recorded=$(sed -n 's/^hash //p' "$rec")
  "$native" --replay "$rec" --stats --data-dir "$work/native" >"$work/native.out" 2>"$work/native.err"
  native_rc=$?
  node --no-experimental-fetch "$node_program" --headless --replay "$rec" --stats --data-dir "$work/node" \
    >"$work/node.out" 2>"$work/node.err"
  node_rc=$?
  # A replay that ends elsewhere says both hashes on stderr; one that ends as recorded prints
  # its summary.
  native_hash=$(hash_of "$work/native.out")
  node_hash=$(hash_of "$work/node.out")
  [ -n "$native_hash" ] || native_hash=$(sed -n 's/.*: hash \([0-9a-f]*\), recorded.*/\1/p' "$work/native.err")
  [ -n "$node_hash" ] || node_hash=$(sed -n 's/.*: hash \([0-9a-f]*\), recorded.*/\1/p' "$work/node.err")
  echo "$mode: recorded $recorded, native replay ${native_hash:-none} (exit $native_rc), node replay ${node_hash:-none} (exit $node_rc)"
  if [ "$native_rc" -ne 0 ] || [ "$node_rc" -ne 0 ] || [ "$node_hash" != "$recorded" ]; then
    cat "$work/native.err" "$work/node.err"
    failed=1
  fi
done
exit $failed
