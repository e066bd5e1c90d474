#!/usr/bin/env bash
# Runs the end-to-end tests of the DSC signing chain (e2e/tests/signing-*.test.mjs,
# or the files given) against a second build of orvane that trusts a
# throw-away authority (named by portalCAFile in a copy of the settings); the
# fake signing service serves HTTPS with a certificate of that authority.
# The ordinary build never trusts it, so there those tests are skipped.
# The same build ends a portal call after 10 s instead of 60
# (relayCallTimeoutSeconds of the copy), so that the test of a reply that
# never ends (e2e/tests/portal-replies.test.mjs) runs here in seconds; the
# limit is compiled in, so nothing outside a build can shorten it.
#
# Only the native program is built again, in its own build folder: the page
# holds nothing of portalCAFile, so the page that the ordinary build made
# (web/dist) is embedded as it is. Run the ordinary build (make install) first.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
# Kept between runs so that a second run rebuilds only what changed.
work=${ORVANE_SIGNING_BUILD:-$root/build/signing-tls}
page="$root/web/dist/orvane-web/browser"
if [ ! -f "$page/index.html" ]; then
  echo "no built page in $page: run make install first" >&2
  exit 1
fi
mkdir -p "$work"
# A fresh authority each run; the build names only its path.
"$root/e2e/fakes/make-test-ca.sh" "$work/ca"
node -e '
  const fs = require("fs");
  const [src, out, ca] = process.argv.slice(1);
  const s = JSON.parse(fs.readFileSync(src, "utf8"));
  s.portalCAFile = ca;
  s.relayCallTimeoutSeconds = "10";
  const text = JSON.stringify(s, null, 2);
  if (!fs.existsSync(out) || fs.readFileSync(out, "utf8") !== text) fs.writeFileSync(out, text);
' "${ORVANE_SETTINGS:-$root/settings.json}" "$work/settings.json" "$work/ca/ca.pem"

cmake -S "$root" -B "$work/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DORVANE_SETTINGS="$work/settings.json" -DORVANE_PAGE_DIR="$page" > /dev/null
cmake --build "$work/build" -j "$(nproc)" --target orvane orvane-provision
bash "$root/tools/lay-out-install.sh" "$work/build" "$work/build/install"

if [ "$#" -eq 0 ]; then set -- "$root"/e2e/tests/signing-*.test.mjs "$root"/e2e/tests/portal-replies.test.mjs; fi
export ORVANE_SETTINGS="$work/settings.json" ORVANE_BUILD="$work/build" ORVANE_INSTALL="$work/build/install"
flock /tmp/orvane-e2e.lock xvfb-run -a -s "-screen 0 1280x800x24" \
  node --test --test-concurrency=1 "$@"
