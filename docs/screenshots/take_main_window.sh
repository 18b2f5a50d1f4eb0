#!/usr/bin/env bash
# Takes docs/screenshots/main_window.png: starts the program as the README's
# start command builds it (build/src/app/kalvo-kredit) on a virtual X screen,
# types 100000 / 8 / 1000, presses "&Berechnung" and captures the window.
#   docs/screenshots/take_main_window.sh [program]
set -euo pipefail
cd "$(dirname "$0")/../.."
program=${1:-build/src/app/kalvo-kredit}
display=:${KK_SCREENSHOT_DISPLAY:-97}

Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp &
xvfb=$!
trap 'kill "$program_pid" "$xvfb" 2>/dev/null || true' EXIT
export DISPLAY=$display
sleep 1
"$program" &
program_pid=$!

window=""
for _ in $(seq 50); do
  window=$(xdotool search --onlyvisible --name "Kalvo-Zuzaririduzod" 2>/dev/null | head -n 1 || true)
  [[ -n $window ]] && break
  sleep 0.2
done
[[ -n $window ]] || { echo "main window did not appear" >&2; exit 1; }
sleep 0.5

# The focus starts in the amount field; Tab walks to the rate and payment.
xdotool type --window "$window" --delay 20 "100000"
xdotool key --window "$window" Tab
xdotool type --window "$window" --delay 20 "8"
xdotool key --window "$window" Tab
xdotool type --window "$window" --delay 20 "1000"
xdotool key --window "$window" Tab space
sleep 1
import -window "$window" docs/screenshots/main_window.png
echo "saved docs/screenshots/main_window.png"
