#!/usr/bin/env bash
# Every test: native (CTest), page (ng test with Vitest), end-to-end (the real
# orvane under Xvfb through WebKitWebDriver, against fake servers on 127.0.0.1).
set -uo pipefail
build=$1
install=$2
root="$(cd "$(dirname "$0")/.." && pwd)"
failed=0

echo "== native tests"
(cd "$build" && ctest --output-on-failure -j "$(nproc)") || failed=1

echo "== page tests"
(cd "$root/web" && npx ng test --watch=false) || failed=1
(cd "$root/web" && node tools/check-translation-keys.mjs) || failed=1
(cd "$root/web" && node tools/shared-imports.mjs --check) || failed=1

echo "== end-to-end tests"
export ORVANE_BUILD="$build" ORVANE_INSTALL="$install"
# Tests that start orvane run one at a time, and one run at a time on the
# machine: copies would trip the single-instance check, and fake servers use
# the fixed ports of the settings.
flock /tmp/orvane-e2e.lock xvfb-run -a -s "-screen 0 1280x800x24" \
  node --test --test-concurrency=1 "$root"/e2e/tests/*.test.mjs || failed=1

echo "== end-to-end tests of the DSC signing chain (a second native build that trusts the test authority)"
bash "$root/tools/test-signing-tls.sh" || failed=1

if [ "$failed" -ne 0 ]; then echo "SOME TESTS FAILED"; exit 1; fi
echo "ALL TESTS PASSED"
