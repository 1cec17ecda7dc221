#!/usr/bin/env bash
# The drawing-cost figures in one go, on the Release build: the drawn free-play frame and the
# drawn stage (software renderer) against a full-screen clear, the windowed game's CPU under Xvfb
# playing and paused (and playing through SDL's GL renderer on llvmpipe, for comparison), and
# (given an older build of the game with BEFORE=path/to/looptroupe) whether both draw the same
# pictures.
#
#   bench/draw_cost/run.sh            # BEFORE=/tmp/old/looptroupe bench/draw_cost/run.sh
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/setup.sh
# Only these measurements need a virtual X server and Mesa's software GL.
PACKAGES=(xvfb libgl1-mesa-dri)
install_missing_packages
cmake --preset release >/dev/null
cmake --build build/release --target looptroupe bench_free_play_scene bench_music_stage -j "${JOBS:-6}"
out=build/release
(cd "$out" && ./bench_free_play_scene --benchmark_filter='FreePlayFrame|FullScreen')
(cd "$out" && ./bench_music_stage --benchmark_filter='StageFrameDrawn|FullScreen')
python3 bench/draw_cost/window_cpu.py --game "$out/looptroupe" --content "$out/content" --label playing
python3 bench/draw_cost/window_cpu.py --game "$out/looptroupe" --content "$out/content" --label paused \
  --paused --seconds 15
python3 bench/draw_cost/window_cpu.py --game "$out/looptroupe" --content "$out/content" \
  --label "playing, SDL's GL renderer on llvmpipe" --gl
if [ -n "${BEFORE:-}" ]; then
  python3 bench/draw_cost/same_pictures.py --before "$BEFORE" --after "$out/looptroupe" \
    --content "$out/content"
fi
