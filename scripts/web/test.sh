#!/usr/bin/env bash
# The browser test of the web build (./test web): builds build/web/, then drives it headless in
# Debian's Chromium through playwright-core (installed from the npm registry by its lock file).
set -euo pipefail
cd "$(dirname "$0")/../.."
started=$(date +%s)
scripts/web/build.sh
built=$(date +%s)
(cd tests/web && npm ci --no-audit --no-fund --loglevel=error >/dev/null)
# The test prints the step's times, then its closing "N passed, N failed" line.
LT_WEB_BUILD_SECONDS=$((built - started)) node tests/web/web_test.mjs
