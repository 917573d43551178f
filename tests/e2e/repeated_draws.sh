#!/usr/bin/env bash
# A script with no `seed` plays the same draws at every run: its pictures are the same, the
# mascot behind each alert included (each opening of an alert draws one of its mood's clips).
# Usage: repeated_draws.sh TAVIK_BINARY WORKDIR
set -euo pipefail
binary=$1 work=$2
rm -rf "$work"
mkdir -p "$work"
cd "$work"
{
  printf 'pref-int HasEndedTuto 1\nrestart\nwait 5\nexpect-screen MainMenu\n'
  for n in 1 2 3 4 5 6; do
    printf 'tap Main/UIRoot/MainMenu/LevelsManager/LevelScrollList/Packs/Pack0/Level0\n'
    printf 'wait 1.5\nexpect-visible Main/UIRoot/AlertManager/Alert\nscreenshot alert-%s.png\n' $n
    printf 'tap Main/UIRoot/AlertManager/Alert/DoubleAnswerMode/Button1\nwait 1\n'
  done
} >alerts.tvk
for run in a b; do
  mkdir -p "$run/data"
  (cd "$run" && XDG_STATE_HOME="$work/$run/state" "$binary" --headless --script ../alerts.tvk \
    --data-dir "$work/$run/data" --size 540x960 >log.txt 2>&1) ||
    { echo "FAILED: run $run"; cat "$run/log.txt"; exit 1; }
done
status=0
for n in 1 2 3 4 5 6; do
  if ! cmp -s "a/alert-$n.png" "b/alert-$n.png"; then
    echo "FAILED: alert-$n.png differs between two runs of one script"
    status=1
  fi
done
[ $status -eq 0 ] && echo "ok: six alerts drawn alike in two runs"
exit $status
