#!/usr/bin/env bash
# Takes the screenshots in docs/screenshots/: starts the program as the
# README's start command builds it (build/src/app/kalvo-kredit) on a virtual
# X screen, types 100000 / 8 / 1000, presses "&Berechnung" and captures the
# window on the table page (main_window.png) and on both chart pages
# (chart_page_1.png, chart_page_2.png); then the preview window over sample
# pages (preview_page_width.png, preview_fit.png). Then a helper built
# beside the tests (build/tests/app/chart_screenshots) drives the mouse on
# the first chart and grabs it: zoomed into years 5 to 10 and back
# (chart_zoom_band.png, chart_zoomed.png, chart_zoom_undone.png), and the
# page on a screen with twice the pixels (chart_page_1_scale2.png).
#   docs/screenshots/take_screenshots.sh [program]
set -euo pipefail
cd "$(dirname "$0")/../.."
program=${1:-build/src/app/kalvo-kredit}
display=:${KK_SCREENSHOT_DISPLAY:-97}

Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp &
xvfb=$!
program_pid=""
trap 'kill $program_pid "$xvfb" 2>/dev/null || true' EXIT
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

capture() {
  import -window "$window" "docs/screenshots/$1.png"
  echo "saved docs/screenshots/$1.png"
}

# The focus starts in the amount field; Tab walks to the rate and payment.
xdotool type --window "$window" --delay 20 "100000"
xdotool key --window "$window" Tab
xdotool type --window "$window" --delay 20 "8"
xdotool key --window "$window" Tab
xdotool type --window "$window" --delay 20 "1000"
xdotool key --window "$window" Tab space
sleep 1
capture main_window

# The page tabs sit at the bottom of the window: click into the table,
# then Ctrl+Tab moves to the next page.
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool mousemove --window "$window" $((WIDTH / 2)) $((HEIGHT - 80)) click 1
for page in 1 2; do
  xdotool key --window "$window" ctrl+Tab
  sleep 0.7
  capture "chart_page_$page"
done

# The preview window over three sample pages, at page width and at fit
# (preview_page_width.png, preview_fit.png).
"$(dirname "$program")/../../tests/report/preview_screenshot" docs/screenshots

kill "$program_pid" 2>/dev/null || true
"$(dirname "$program")/../../tests/app/chart_screenshots" docs/screenshots zoom
QT_SCALE_FACTOR=2 "$(dirname "$program")/../../tests/app/chart_screenshots" docs/screenshots page chart_page_1_scale2
