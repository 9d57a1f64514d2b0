#!/usr/bin/env bash
# Builds the web version and plays it in Chromium (see browser-test.mjs).
set -euo pipefail
cd "$(dirname "$0")/../.."
./dev web >/dev/null
exec node tests/web/browser-test.mjs build-web/web "$@"
