#!/usr/bin/env bash
# Resident memory of a District1 room in a window against a bare SDL window of the same
# size, side by side under xvfb. Usage: window_memory.sh PATH/TO/bench_window_memory [WxH]
# Prints "bare_kb N", "room_kb N" and the difference against the 48 MB allowance.
set -euo pipefail
bin=${1:?usage: window_memory.sh PATH/TO/bench_window_memory [WxH]}
size=${2:-1920x1080}
seconds=${SECONDS_PER_WINDOW:-8}
screen="-screen 0 ${size%x*}x${size#*x}x24"
run() {
  SDL_AUDIODRIVER=dummy xvfb-run -a -s "$screen" "$bin" "$1" "$size" "$seconds" | sed -n 's/^rss_kb //p'
}
bare=$(run --bare)
room=$(run --room)
echo "bare_kb $bare"
echo "room_kb $room"
over=$(( (room - bare) / 1024 ))
echo "room over bare: ${over} MB (target: at most 48 MB)"
