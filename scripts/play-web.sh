#!/usr/bin/env bash
# Builds the game for the web and serves it on this machine; open the address it prints.
# PORT sets the port (default 8000).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build-web.sh
port="${PORT:-8000}"
echo "play-web: open http://127.0.0.1:$port/glimbo.html in a browser (Ctrl+C stops serving)"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build-web
