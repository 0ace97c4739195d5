#!/usr/bin/env bash
# Starts the game: in a window when there is a display, otherwise headless, saying so.
set -euo pipefail
bin="$1"; shift || true
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "play: no display found; running the game headless instead."
  exec "$bin" --headless "$@"
fi
exec "$bin" "$@"
