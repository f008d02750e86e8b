#!/usr/bin/env bash
# Plays the web build (build-web/, from scripts/build-web.sh) in the machine's Chromium: the
# page loads, clicks and touches raise the balance, a reload keeps it, cabinets open their
# mini-games, season 2 opens and takes taps, the news comes from glimbo-services. Needs the built tools (glimbo-save,
# glimbo-services) in build-tests/, or in the folder GLIMBO_TOOLS names.
# Screenshots go to GLIMBO_WEB_SHOTS when it names a folder.
# Exits 75 when the test's browser driver cannot be fetched (no network), so callers can skip.
set -euo pipefail
cd "$(dirname "$0")/.."
cache="${GLIMBO_WEB_CACHE:-$HOME/.cache/glimbo-web}"
modules="$cache/browser-test"
tools="${GLIMBO_TOOLS:-build-tests}"

# The driver is installed once beside the web libraries, again only when its lock changes.
if ! cmp -s tests/web/package-lock.json "$modules/package-lock.json" ||
  [ ! -d "$modules/node_modules/puppeteer-core" ]; then
  mkdir -p "$modules"
  cp tests/web/package.json tests/web/package-lock.json "$modules/"
  if ! (cd "$modules" && npm ci --prefer-offline --no-audit --no-fund --loglevel=error); then
    rm -f "$modules/package-lock.json"
    echo "test-web: cannot fetch the browser driver puppeteer-core (no network?)"
    exit 75
  fi
fi
[ -n "${GLIMBO_WEB_SHOTS:-}" ] && mkdir -p "$GLIMBO_WEB_SHOTS"
GLIMBO_BROWSER_MODULES="$modules" node tests/web/browser-test.mjs build-web "$tools" \
  ${GLIMBO_WEB_SHOTS:+"$GLIMBO_WEB_SHOTS"}
