#!/usr/bin/env bash
# Starts the game: in a window when there is a display; otherwise headless, saying so and
# saving a screenshot every few seconds so the game can still be seen.
set -euo pipefail
bin="$1"; shift || true
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  shots="$(pwd)/build/play-screenshots"
  echo "play: no display found; running the game headless instead."
  echo "play: a screenshot is saved every 3 seconds to $shots (Ctrl+C stops the game)."
  exec "$bin" --headless --screenshots "$shots" 3 "$@"
fi
exec "$bin" "$@"
