#!/usr/bin/env bash
# Starts an installation through its launcher, orvane-updater, from the
# installation folder, and stays until every program of that folder has
# ended: the preparer outlives the launcher, which it ends at page-ready.
set -uo pipefail
dir="$(pwd -P)"
"$dir/orvane-updater" || true
while :; do
  running=0
  for exe in /proc/[0-9]*/exe; do
    target="$(readlink "$exe" 2>/dev/null)" || continue
    case "$target" in "$dir"/*) running=1; break ;; esac
  done
  [ "$running" -eq 1 ] || break
  sleep 1
done
