#!/usr/bin/env bash
# Takes the screenshots in docs/screenshots/: starts the program as the
# README's start command builds it (build/src/app/kalvo-kredit) on a virtual
# X screen, types 100000 / 8 / 1000, presses "&Berechnung" and captures the
# window on the table page (main_window.png) and on both chart pages
# (chart_page_1.png, chart_page_2.png); then presses "&Drucken" and captures
# the loan report's preview at page width and at fit (preview_page_width.png,
# preview_fit.png). Then a 100-year loan (payment 666,90): page 1 and the
# last page of its preview (report_100_page_1.png, report_100_last_page.png),
# and the report printed from the preview to a PDF file, turned into one PNG
# per page (report_100_pdf-1.png, ...).
# Then a helper built beside the tests (build/tests/app/chart_screenshots)
# drives the mouse on the first chart and grabs it: zoomed into years 5 to
# 10 and back (chart_zoom_band.png, chart_zoomed.png, chart_zoom_undone.png),
# and the page on a screen with twice the pixels (chart_page_1_scale2.png).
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

# The id of the visible window whose title matches $1, waiting up to 10 s
# for it; $2 names it in the message when it does not appear.
wait_for_window() {
  local id=""
  for _ in $(seq 50); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true)
    [[ -n $id ]] && break
    sleep 0.2
  done
  [[ -n $id ]] || { echo "$2 did not appear" >&2; return 1; }
  echo "$id"
}
# Saves window $1 as docs/screenshots/$2.png.
save_window() {
  import -window "$1" "docs/screenshots/$2.png"
  echo "saved docs/screenshots/$2.png"
}

window=$(wait_for_window "Kalvo-Zuzaririduzod" "main window")
sleep 0.5
capture() { save_window "$window" "$1"; }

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

# The main window's client area is 414 pixels high below the menu bar; the
# buttons and fields sit at their designed places in the upper panel.
eval "$(xdotool getwindowgeometry --shell "$window")"
menu=$((HEIGHT - 414))
click_main() { xdotool mousemove --window "$window" "$1" $((menu + $2)) click 1; }

preview=""
open_preview() {
  click_main 460 44  # "&Drucken"
  preview=$(wait_for_window "^Kreditverlauf$" "preview window")
  # The preview opens maximised; without a window manager that is done here.
  xdotool windowsize "$preview" 1280 800
  sleep 1.5
}
capture_preview() { save_window "$preview" "$1"; }
# Escape closes the preview; the window is gone before the key's release
# reaches it, which xdotool reports as an error.
close_preview() { xdotool key --window "$preview" Escape 2>/dev/null || true; sleep 0.7; }
# The preview's toolbar: zoom to fit at the left, print further right.
click_preview() { xdotool mousemove --window "$preview" "$1" 16 click 1; sleep 0.7; }

open_preview
capture_preview preview_page_width
click_preview 16  # zoom to fit
capture_preview preview_fit
close_preview

# A loan still open after 100 years: three pages.
click_main 110 45  # the payment field
xdotool key --window "$window" ctrl+a
xdotool type --window "$window" --delay 20 "666,90"
click_main 460 17  # "&Berechnung"
sleep 1
open_preview
click_preview 16
capture_preview report_100_page_1
xdotool key --window "$preview" End
sleep 0.7
capture_preview report_100_last_page

# Print it from the preview: without print queues the PDF file printer asks
# for the file.
pdf_dir=$(mktemp -d)
click_preview 226
sleep 1.5
xdotool key ctrl+a
xdotool type --delay 10 "$pdf_dir/kreditverlauf.pdf"
xdotool key Return
for _ in $(seq 50); do
  [[ -s $pdf_dir/kreditverlauf.pdf ]] && break
  sleep 0.2
done
sleep 1
rm -f docs/screenshots/report_100_pdf-*.png
pdftoppm -r 60 -png "$pdf_dir/kreditverlauf.pdf" docs/screenshots/report_100_pdf
rm -rf "$pdf_dir"
ls docs/screenshots/report_100_pdf-*.png
close_preview

kill "$program_pid" 2>/dev/null || true
"$(dirname "$program")/../../tests/app/chart_screenshots" docs/screenshots zoom
QT_SCALE_FACTOR=2 "$(dirname "$program")/../../tests/app/chart_screenshots" docs/screenshots page chart_page_1_scale2
