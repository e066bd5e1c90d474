#!/usr/bin/env bash
# Every test: native (CTest), page (ng test with Vitest), end-to-end (the real
# orvane under Xvfb through WebKitWebDriver, against fake servers on 127.0.0.1).
set -uo pipefail
build=$1
install=$2
root="$(cd "$(dirname "$0")/.." && pwd)"
failed=0
# Each part's output is also kept, so that a failed run ends by naming what failed
# (the last lines of a long run are often all that is read of it).
logs="$build/test-logs"
rm -rf "$logs" && mkdir -p "$logs"

echo "== native tests"
(cd "$build" && ctest --output-on-failure -j "$(nproc)") 2>&1 | tee "$logs/native.log" || failed=1

echo "== page tests"
(cd "$root/web" && npx ng test --watch=false) 2>&1 | tee "$logs/page.log" || failed=1
(cd "$root/web" && node tools/check-translation-keys.mjs) 2>&1 | tee "$logs/page-checks.log" || failed=1
(cd "$root/web" && node tools/shared-imports.mjs --check) 2>&1 | tee -a "$logs/page-checks.log" || failed=1

echo "== end-to-end tests"
export ORVANE_BUILD="$build" ORVANE_INSTALL="$install"
# Tests that start orvane run one at a time, and one run at a time on the
# machine: copies would trip the single-instance check, and fake servers use
# the fixed ports of the settings.
flock /tmp/orvane-e2e.lock xvfb-run -a -s "-screen 0 1280x800x24" \
  node --test --test-concurrency=1 "$root"/e2e/tests/*.test.mjs 2>&1 | tee "$logs/e2e.log" || failed=1

echo "== end-to-end tests of the DSC signing chain (a second native build that trusts the test authority)"
bash "$root/tools/test-signing-tls.sh" 2>&1 | tee "$logs/signing.log" || failed=1

if [ "$failed" -ne 0 ]; then
  echo "== what failed"
  # CTest's failed list, Vitest's failed files and tests, node:test's failed tests (without colours).
  sed 's/\x1b\[[0-9;]*m//g' "$logs"/*.log | grep -E '^[[:space:]]*[0-9]+ - .*\((Failed|Timeout|SEGFAULT|Subprocess aborted|Not Run)\)|^ FAIL |^[[:space:]]*×|^[[:space:]]*not ok |Error: Test timed out' | head -60
  echo "SOME TESTS FAILED"
  exit 1
fi
echo "ALL TESTS PASSED"
