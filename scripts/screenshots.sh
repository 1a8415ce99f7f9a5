#!/usr/bin/env bash
# Makes the README's pictures again, from the delivered data under Xvfb:
# docs/kolvar.png, the main window in a conversation, and docs/kolvarset.png,
# the configuration program. KOLVAR_SCREENSHOT_DISPLAY names the X display to
# use (default :99); nothing else runs on it.
set -euo pipefail
cd "$(dirname "$0")/.."
repo="$PWD"
display="${KOLVAR_SCREENSHOT_DISPLAY:-:99}"

bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)" --target kolvar kolvarset

run_folder="$(mktemp -d)"
cp -r data/. "$run_folder"
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
program=
cleanup() {
  if [ -n "$program" ]; then kill "$program" 2>/dev/null || true; fi
  kill "$xvfb" 2>/dev/null || true  # the clipboard's xclip ends with the server
  rm -rf "$run_folder"
}
trap cleanup EXIT
export DISPLAY="$display"
for _ in $(seq 50); do
  kill -0 "$xvfb" 2>/dev/null || { echo "Xvfb could not start on $display" >&2; exit 1; }
  xdotool getdisplaygeometry >/dev/null 2>&1 && break
  sleep 0.1
done

# Starts a program in the run folder; `window` is its window once it is shown.
# A program that shows none within a minute (it ended, or hangs before its
# window) ends the run instead of waiting for ever.
start() {
  (cd "$run_folder" && exec "$repo/$1") >/dev/null 2>&1 &
  program=$!
  window=$(timeout 60 xdotool search --sync --onlyvisible --limit 1 --pid "$program") || {
    echo "screenshots.sh: $1 showed no window within a minute" >&2
    exit 1
  }
}

stop() {
  kill "$program"
  wait "$program" 2>/dev/null || true
  program=
}

# xdotool cannot type Cyrillic: each phrase goes through the clipboard.
say() {
  printf '%s' "$1" | xclip -selection clipboard >/dev/null 2>&1
  xdotool key --window "$2" ctrl+v
  sleep 0.3
  xdotool key --window "$2" Return
  sleep 1
}

mkdir -p docs
start build/chat/kolvar
xdotool windowfocus --sync "$window"
sleep 1
say "Привет" "$window"
say "Как дела?" "$window"
say "Что ты умеешь?" "$window"
import -display "$display" -window "$window" docs/kolvar.png
stop

start build/config/kolvarset
sleep 1
import -display "$display" -window "$window" docs/kolvarset.png
stop
echo "docs/kolvar.png, docs/kolvarset.png"
