#!/usr/bin/env bash
# Builds a test installation that trusts a throw-away authority (named by
# portalCAFile) and runs the e-verification end-to-end tests against the fake
# signing service, which serves HTTPS with a certificate of that authority.
# The ordinary build never trusts it, so there only the failure cases run.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
# Kept between runs so that a second run rebuilds only what changed.
work=${ORVANE_SIGNING_BUILD:-$root/build/signing-tls}
mkdir -p "$work"
"$root/e2e/fakes/make-test-ca.sh" "$work/ca"
node -e '
  const fs = require("fs");
  const [src, out, ca] = process.argv.slice(1);
  const s = JSON.parse(fs.readFileSync(src, "utf8"));
  s.portalCAFile = ca;
  const text = JSON.stringify(s, null, 2);
  if (!fs.existsSync(out) || fs.readFileSync(out, "utf8") !== text) fs.writeFileSync(out, text);
' "$root/settings.json" "$work/settings.json" "$work/ca/ca.pem"
export ORVANE_SETTINGS="$work/settings.json"
make -C "$root" BUILD="$work/build" install
export ORVANE_BUILD="$work/build" ORVANE_INSTALL="$work/build/install"
status=0
flock /tmp/orvane-e2e.lock xvfb-run -a -s "-screen 0 1280x800x24" \
  node --test --test-concurrency=1 "$root/e2e/tests/everify.test.mjs" || status=1
# Put the page's settings back to the repository's own.
(cd "$root/web" && unset ORVANE_SETTINGS && node tools/write-settings.mjs)
exit $status
