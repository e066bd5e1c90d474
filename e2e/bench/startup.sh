#!/usr/bin/env bash
# Runs the start-up benchmark against an installation folder.
set -euo pipefail
export ORVANE_INSTALL=$1
node "$(dirname "$0")/startup.mjs"
node "$(dirname "$0")/home.mjs"
