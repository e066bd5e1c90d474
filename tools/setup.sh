#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks for building and testing Orvane.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(build-essential cmake pkg-config libgtk-3-dev libwebkit2gtk-4.1-dev libcurl4-openssl-dev
  libssl-dev nlohmann-json3-dev libzip-dev libgtest-dev libcpp-httplib-dev wkhtmltopdf
  xvfb xauth xdotool webkit2gtk-driver fonts-liberation fonts-crosextra-carlito fonts-noto-core
  libglib2.0-dev-bin openssl poppler-utils procps)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  SUDO=""; [ "$(id -u)" -eq 0 ] || SUDO=sudo
  $SUDO apt-get update -q
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# Node comes with the machine; Debian's nodejs/npm packages would conflict with it.
if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
  echo "Node.js 20.19 or later with npm is needed (not installed from Debian on purpose)." >&2
  exit 1
fi
node -e 'const [a,b]=process.versions.node.split(".").map(Number); if (a<20||(a===20&&b<19)) { console.error("Node.js 20.19 or later is needed, found "+process.versions.node); process.exit(1); }'

stamp=web/node_modules/.orvane-installed
if [ ! -f "$stamp" ] || [ web/package-lock.json -nt "$stamp" ]; then
  (cd web && npm ci --no-audit --no-fund)
  touch "$stamp"
fi
