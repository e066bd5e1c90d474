#!/usr/bin/env bash
# Every benchmark of `make bench`, against a built tree: bash e2e/bench/run-all.sh BUILD INSTALL.
# Prints each figure as it comes, then the figures against their targets once more, together.
set -euo pipefail
BUILD=$(realpath "$1")
INSTALL=$(realpath "$2")
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
LOG=$BUILD/bench.log
export ORVANE_BUILD=$BUILD ORVANE_INSTALL=$INSTALL
# The window benches use fixed ports and the screen: one at a time on a shared machine.
screen() { flock /tmp/orvane-e2e.lock xvfb-run -a -s "-screen 0 1280x800x24" "$@"; }
{
  screen node "$ROOT/e2e/bench/startup.mjs"
  (cd "$ROOT/web" && npx ng build screens-bench > /dev/null)
  screen node "$ROOT/e2e/bench/screens-rows.mjs"
  (cd "$ROOT/web" && npx ng build taxpaid-bench > /dev/null)
  screen node "$ROOT/e2e/bench/tax-paid-rows.mjs"
  (cd "$ROOT/web" && npx ng build scrip-bench > /dev/null)
  screen node "$ROOT/e2e/bench/scrip-rows.mjs"
  (cd "$ROOT/web" && npx ng build itr3-preview-bench > /dev/null)
  screen node "$ROOT/e2e/bench/itr3-preview-rows.mjs"
  screen node "$ROOT/e2e/bench/itr3-edit-draft.mjs"
  "$BUILD/preview/preview_bench" "$INSTALL"
  cd "$ROOT/web"
  node tools/bench-itr1-compute.mjs
  node tools/bench-engine.mjs
  node tools/bench-csv.mjs ./forms/itr2/bench/csv-112a-bench.ts
  node tools/bench-csv.mjs ./forms/itr3/bench/csv-112a-bench.ts
  node tools/bench-itr4-compute.mjs
  node tools/bench-itr2-compute.mjs
  node tools/bench-itr3-compute.mjs
  "$BUILD/host/draft_store_bench"
} 2>&1 | tee "$LOG"
echo
echo "== the figures against their targets (load average $(cut -d' ' -f1-3 /proc/loadavg)) =="
grep -E ' (met|MISSED)$' "$LOG" || true
