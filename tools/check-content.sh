#!/bin/sh
# tools/check-content.sh BUILD_DIR [CONTENT_DIR]: builds the content checker of BUILD_DIR if
# needed and runs it on content/ (or CONTENT_DIR). Exits non-zero on any problem.
set -eu
build="${1:?usage: tools/check-content.sh BUILD_DIR [CONTENT_DIR]}"
root="$(cd "$(dirname "$0")/.." && pwd)"
content="${2:-$root/content}"
checker="$build/tools/content-checker/check-content"
if [ ! -x "$checker" ]; then
  cmake --build "$build" --target check-content
fi
exec "$checker" "$content"
