#!/usr/bin/env bash
# Plays one driver script on a fresh data directory; screenshots land beside it.
set -euo pipefail
binary=$1 script=$2 workdir=$3
rm -rf "$workdir"
mkdir -p "$workdir/data"
cd "$workdir"
exec "$binary" --headless --script "$script" --data-dir "$workdir/data"
