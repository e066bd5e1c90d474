#!/usr/bin/env bash
# Lays out an installation folder: the programs, the converter, the style sheet
# and a first config.data made from the settings.
set -euo pipefail
build=$1
dest=$2
root="$(cd "$(dirname "$0")/.." && pwd)"
mkdir -p "$dest"
install -m 0755 "$build/host/orvane" "$dest/orvane"
if [ -f "$build/updater/orvane-updater" ]; then install -m 0755 "$build/updater/orvane-updater" "$dest/orvane-updater"; fi
ln -sf "$(command -v wkhtmltopdf)" "$dest/wkhtmltopdf"
if [ -f "$root/preview/templates/mac_os.css" ]; then install -m 0644 "$root/preview/templates/mac_os.css" "$dest/mac_os.css"; fi
install -m 0755 "$build/tools/orvane-provision" "$build/orvane-provision"
# Keep an existing record (an installation's own state); make one only when missing.
[ -f "$dest/config.data" ] || "$build/orvane-provision" --out "$dest/config.data"
echo "Installation folder: $dest"
