#!/usr/bin/env bash
# Plays one driver script on a fresh data directory; screenshots land beside it. A script with a
# line "# sizes: 1080x1920 1536x2048" is played once per screen size, each in its own folder.
set -euo pipefail
binary=$1 script=$2 workdir=$3
rm -rf "$workdir"
sizes=$(sed -n 's/^# sizes: *//p' "$script" | head -n 1)
if [ -z "$sizes" ]; then
    mkdir -p "$workdir/data"
    cd "$workdir"
    exec "$binary" --headless --script "$script" --data-dir "$workdir/data"
fi
for size in $sizes; do
    mkdir -p "$workdir/$size/data"
    (cd "$workdir/$size" &&
        "$binary" --headless --script "$script" --data-dir "$workdir/$size/data" --size "$size")
done
