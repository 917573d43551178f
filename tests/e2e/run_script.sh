#!/usr/bin/env bash
# Plays one driver script on a fresh data directory; screenshots land beside it.
# A script may ask for game arguments with header lines "# tavik-args: ARGS"; it is then played
# once per such line, each run in its own folder (run-1, run-2, ...) on its own data directory.
# In those arguments "{here}" stands for the script's folder (e.g. --content {here}/content/x).
# Every screenshot's labels are measured against what lies behind them (NAME.contrast.txt beside
# the picture); a text below the contrast bar fails the run. TAVIK_CONTRAST=report only reports.
set -euo pipefail
binary=$1 script=$2 workdir=$3
contrast=${TAVIK_CONTRAST:-check}
rm -rf "$workdir"
mkdir -p "$workdir"
# The game's log lands beside the run, not in the account's state folder.
export XDG_STATE_HOME="$workdir/state"

here=$(cd "$(dirname "$script")" && pwd)
mapfile -t runs < <(sed -n 's/^# tavik-args:[[:space:]]*//p' "$script")
if [ ${#runs[@]} -eq 0 ]; then
  mkdir -p "$workdir/data"
  cd "$workdir"
  exec "$binary" --headless --script "$script" --data-dir "$workdir/data" --contrast "$contrast"
fi

number=0
for arguments in "${runs[@]}"; do
  number=$((number + 1))
  run="$workdir/run-$number"
  mkdir -p "$run/data"
  echo "== run $number: $arguments"
  # The arguments are the script's own words: split on spaces, never evaluated.
  read -r -a extra <<< "$arguments"
  extra=("${extra[@]//\{here\}/$here}")
  (cd "$run" && "$binary" --headless --script "$script" --data-dir "$run/data" --contrast "$contrast" \
    "${extra[@]}")
done
