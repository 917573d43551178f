#!/usr/bin/env bash
# The game's command line refuses what it cannot do with a clear message and a non-zero exit,
# and a second game on a data directory in use leaves the first one's store as it was.
# Usage: command_line_errors.sh TAVIK_BINARY WORKDIR
set -uo pipefail
binary=$1 work=$2
rm -rf "$work"
mkdir -p "$work"
cd "$work"
failures=0

# expect NAME STATUS TEXT -- ARGS...: the run exits with STATUS and says TEXT.
expect() {
  local name=$1 status=$2 text=$3
  shift 4
  local out code=0
  out=$("$binary" "$@" 2>&1) || code=$?
  if [ "$code" -ne "$status" ] || [[ "$out" != *"$text"* ]]; then
    echo "FAILED $name: exit $code (wanted $status), output:"
    echo "$out" | sed 's/^/  /'
    failures=$((failures + 1))
  else
    echo "ok $name"
  fi
}

printf 'quit\n' >quit.tvk
printf 'clock-advance 9223372036854775807\nquit\n' >clock.tvk
mkdir -p folder data

expect script-is-a-folder 1 "cannot read the script $work/folder: is a directory" -- \
  --headless --script "$work/folder" --data-dir "$work/data"
expect empty-data-dir 2 "--data-dir needs a value, not an empty text" -- \
  --headless --script quit.tvk --data-dir ""
expect missing-content 1 "the content cannot be read: /missing/Tavik/sequences.js" -- \
  --headless --script quit.tvk --data-dir "$work/data" --content /missing
expect clock-overflow 1 "clock-advance 9223372036854775807 -> FAILED: the clock holds times" -- \
  --headless --script clock.tvk --data-dir "$work/data"
mkfifo fifo.tvk
expect script-is-a-fifo 1 "is a FIFO (named pipe), not a regular file" -- \
  --headless --script fifo.tvk --data-dir "$work/data"

# A data directory open to every user is refused before anything is written in it.
mkdir -m 0777 open && chmod 0777 open
expect open-data-dir 1 "it is writable by every user" -- \
  --headless --script quit.tvk --data-dir "$work/open"
if [ -n "$(ls -A open)" ]; then
  echo "FAILED open-data-dir: files were made in it"
  failures=$((failures + 1))
fi

# A second game on a directory in use: the first one (here its lock, held as a game holds it)
# keeps its store untouched.
"$binary" --headless --script quit.tvk --data-dir "$work/data" >/dev/null 2>&1
before=$(cd data && sha256sum preferences.sqlite* | sort)
if command -v flock >/dev/null; then
  flock -o data/tavik.lock sleep 30 >/dev/null 2>&1 &
  holder=$!
  sleep 0.5
  expect directory-in-use 1 "is running on it" -- \
    --headless --script quit.tvk --data-dir "$work/data"
  kill "$holder" 2>/dev/null
  wait "$holder" 2>/dev/null
  after=$(cd data && sha256sum preferences.sqlite* | sort)
  if [ "$before" != "$after" ]; then
    echo "FAILED directory-in-use: the store changed"
    failures=$((failures + 1))
  fi
fi
# Once the other game is gone, the next one starts.
expect directory-free-again 0 "quit -> ok" -- --headless --script quit.tvk --data-dir "$work/data"

exit $((failures > 0))
