#!/usr/bin/env bash
# Takes docs/screenshots/chart_page_1.png and chart_page_2.png: starts the
# program (as the README's start command builds it) on a virtual X screen,
# types 100000 / 8 / 1000, presses "&Berechnung", then shows the two chart
# pages one after the other and captures the window each time.
#   docs/screenshots/take_chart_pages.sh [program]
set -euo pipefail
cd "$(dirname "$0")/../.."
program=${1:-build/src/app/kalvo-kredit}
display=:${KK_SCREENSHOT_DISPLAY:-96}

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

xdotool type --window "$window" --delay 20 "100000"
xdotool key --window "$window" Tab
xdotool type --window "$window" --delay 20 "8"
xdotool key --window "$window" Tab
xdotool type --window "$window" --delay 20 "1000"
xdotool key --window "$window" Tab space
sleep 1

# The page tabs sit at the bottom of the window: click into the table,
# then Ctrl+Tab moves to the next page.
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool mousemove --window "$window" $((WIDTH / 2)) $((HEIGHT - 80)) click 1
for page in 1 2; do
  xdotool key --window "$window" ctrl+Tab
  sleep 0.7
  import -window "$window" "docs/screenshots/chart_page_$page.png"
  echo "saved docs/screenshots/chart_page_$page.png"
done
