#!/usr/bin/env bash
# Starts the editor under a real window manager (openbox on Xvfb) on screens of several sizes and
# checks, with the window manager's own list of windows and their frames, that every window's
# frame (title bar included) lies on the screen and that no two of the start-up windows overlap.
# Usage: windowplacement.sh ZEBMK MAPFILE. Exits 77 (skipped) without Xvfb, openbox or xprop.
set -uo pipefail

zebmk=$(realpath "${1:?usage: windowplacement.sh ZEBMK MAPFILE}")
map=$(realpath "${2:?usage: windowplacement.sh ZEBMK MAPFILE}")
screens=(1366x768 1024x768 1920x1080)
expected_windows=4  # main window, both palettes, quick view

for tool in Xvfb openbox xprop xwininfo; do
  if ! command -v "$tool" >/dev/null; then
    echo "windowplacement: skipped, $tool is not installed (scripts/install-deps installs it)"
    exit 77
  fi
done

work=$(mktemp -d)
pids=()
stop_all() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null; wait "${pids[i]}" 2>/dev/null; done
  pids=()
}
trap 'stop_all; rm -rf "$work"' EXIT

failures=0
fail() { echo "FAIL [$screen]: $*"; failures=$((failures + 1)); }

# Client windows of the display, as the window manager lists them.
client_windows() { xprop -root _NET_CLIENT_LIST 2>/dev/null | sed -n 's/.*# //p' | tr -d ',' ; }

for screen in "${screens[@]}"; do
  width=${screen%x*}
  height=${screen#*x}
  : >"$work/display"
  Xvfb -displayfd 5 -screen 0 "${screen}x24" -nolisten tcp 5>"$work/display" 2>"$work/xvfb.log" &
  pids+=($!)
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
  if [ ! -s "$work/display" ]; then fail "Xvfb did not start"; stop_all; continue; fi
  export DISPLAY=":$(head -n1 "$work/display")"

  openbox >"$work/openbox.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break; sleep 0.1; done

  (cd "$work" && exec "$zebmk" "$map") >"$work/zebmk.log" 2>&1 &
  editor=$!
  pids+=($editor)
  windows=()
  for _ in $(seq 200); do
    kill -0 "$editor" 2>/dev/null || break
    read -r -a windows <<<"$(client_windows)"
    [ "${#windows[@]}" -ge "$expected_windows" ] && break
    sleep 0.1
  done
  # The windows are placed once more when the window manager has framed them.
  sleep 2
  read -r -a windows <<<"$(client_windows)"
  if [ "${#windows[@]}" -ne "$expected_windows" ]; then
    fail "expected $expected_windows windows, the window manager lists ${#windows[@]}"
    cat "$work/zebmk.log"
  fi

  names=() frames=()
  for w in "${windows[@]}"; do
    info=$(xwininfo -id "$w")
    x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
    y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
    cw=$(sed -n 's/^ *Width: *//p' <<<"$info")
    ch=$(sed -n 's/^ *Height: *//p' <<<"$info")
    # left, right, top, bottom
    read -r el er et eb <<<"$(xprop -id "$w" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ',')"
    el=${el:-0} er=${er:-0} et=${et:-0} eb=${eb:-0}
    name=$(xprop -id "$w" _NET_WM_NAME | sed -n 's/.*= //p')
    left=$((x - el)) top=$((y - et)) right=$((x + cw + er)) bottom=$((y + ch + eb))
    echo "[$screen] $name: frame $left,$top to $right,$bottom (title bar $et px)"
    if [ "$et" -le 0 ]; then fail "$name has no title bar: is the window manager running?"; fi
    if [ "$left" -lt 0 ] || [ "$top" -lt 0 ] || [ "$right" -gt "$width" ] || [ "$bottom" -gt "$height" ]; then
      fail "$name is not wholly on the ${screen} screen"
    fi
    names+=("$name")
    frames+=("$left $top $right $bottom")
  done
  for ((i = 0; i < ${#frames[@]}; i++)); do
    for ((j = i + 1; j < ${#frames[@]}; j++)); do
      read -r l1 t1 r1 b1 <<<"${frames[i]}"
      read -r l2 t2 r2 b2 <<<"${frames[j]}"
      if [ "$l1" -lt "$r2" ] && [ "$l2" -lt "$r1" ] && [ "$t1" -lt "$b2" ] && [ "$t2" -lt "$b1" ]; then
        fail "${names[i]} and ${names[j]} overlap"
      fi
    done
  done
  stop_all
done

if [ "$failures" -gt 0 ]; then
  echo "windowplacement: $failures failures"
  exit 1
fi
echo "windowplacement: every frame on the screen, no two windows overlapping, on ${screens[*]}"
