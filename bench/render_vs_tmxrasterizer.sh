#!/usr/bin/env bash
# zebmap render --cell 4 beside a general-purpose tile editor's rasterizer (tmxrasterizer --scale
# 0.1) on the same world: 1001 x 1001 cells, a background in every cell, an object in one cell in
# five, 200 chips of 40 pixels from a 400 x 800 picture; both write a 4004 x 4004 PNG. The two run
# in turns, so both meet the same load; prints every run's wall time and peak memory, then the
# medians and how many times faster and lighter zebmap is.
# The rasterizer (Debian package tiled) is installed for this comparison only; the project never
# uses it.
#   bench/render_vs_tmxrasterizer.sh [BUILD_DIR]
#   RUNS=5      more runs (3 by default)
#   FULL=1      also the whole map at 40 pixels a cell (40040 x 40040), for its peak memory
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
runs=${RUNS:-3}

if ! command -v tmxrasterizer >/dev/null; then
  echo "installing the tiled package for this comparison"
  sudo=""; [ "$(id -u)" -ne 0 ] && sudo=sudo
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends tiled >/dev/null
fi
cmake --build "$build" --target zebmap makerenderworld >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/makerenderworld" "$work"

# measure LABEL COMMAND...: appends "LABEL WALL_SECONDS PEAK_MIB" to the results.
measure() {
  local label=$1
  shift
  if ! /usr/bin/time -f "%e %M" -o "$work/time" "$@" >/dev/null 2>"$work/err"; then
    echo "$label failed:" >&2
    cat "$work/err" >&2
    exit 1
  fi
  local wall kib
  read -r wall kib <"$work/time"
  printf '%-8s %6.2f s %6d MiB\n' "$label" "$wall" "$((kib / 1024))" | tee -a "$work/results"
}

echo "run     wall      peak"
for _ in $(seq "$runs"); do
  measure zebmap "$build/zebmap" render "$work/world.dat" "$work/zebmap.png" --cell 4
  QT_QPA_PLATFORM=offscreen measure tmx tmxrasterizer --scale 0.1 "$work/world.tmx" "$work/tmx.png"
done

median() { # LABEL COLUMN
  awk -v l="$1" '$1 == l { print $'"$2"' }' "$work/results" | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}
zt=$(median zebmap 2) zm=$(median zebmap 4) tt=$(median tmx 2) tm=$(median tmx 4)
echo "median: zebmap render --cell 4: $zt s, $zm MiB; tmxrasterizer --scale 0.1: $tt s, $tm MiB"
awk -v zt="$zt" -v tt="$tt" -v zm="$zm" -v tm="$tm" \
  'BEGIN { printf "zebmap is %.1fx faster and %.1fx lighter (target: 5x faster, lighter)\n", tt / zt, tm / zm }'

if [ "${FULL:-0}" = 1 ]; then
  measure full40 "$build/zebmap" render "$work/world.dat" "$work/full.png" --cell 40
  echo "whole map at 40 px: $(du -m "$work/full.png" | cut -f1) MB of PNG (target: peak under 256 MiB)"
fi
