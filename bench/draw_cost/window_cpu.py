#!/usr/bin/env python3
"""CPU cost of the windowed game: free play with seven performers, drawn in a window on a
virtual X server (Xvfb, whose GL is Mesa's llvmpipe: the game sees a GL that rasterises on the
CPU and draws with SDL's software renderer instead; `--gl` keeps SDL's GL renderer, as older
builds did).

The game runs a script that opens the disco album, follows the three drag hints, fills the other
four performers (clearing and refilling one for the swipe hint), optionally pauses, and then
writes two marker dumps `--seconds` of the script's time apart. The CPU time of the game process
(/proc/<pid>/stat: user + system, every thread, the GL rasteriser's included) is read when each
marker appears; the figure is that CPU time over the wall time between them (1.0 = one whole
core), and the frames drawn per second.

    bench/draw_cost/window_cpu.py --game build/release/looptroupe --content build/release/content

Needs Xvfb (Debian: xvfb) and Mesa's GL (libgl1-mesa-dri); installs nothing itself.
"""
import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

CLOCK_TICKS = os.sysconf("SC_CLK_TCK")


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        # The command name may hold spaces; the fields after it are fixed.
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / CLOCK_TICKS  # utime, stime


def script_lines(marks, seconds, warmup, paused):
    tap = lambda path: {"tap": path}
    wait = lambda s: {"wait": s}
    hint = {"wait_until": {"exists": "**/TutorialOverlay/Root"}, "timeout": 20}
    button = lambda i: f"**/PlayScreen/**/TrackButton[{i}]/DragItem"
    lines = [
        {"ads": {"autoClose": True, "closeDelay": 0.1, "rewardSeconds": 0.1}},
        {"wait_until": {"scene": "Main"}, "timeout": 90},
        {"wait_until": {"exists": "**/AlbumCard[1]/**/PlayButton"}, "timeout": 30},
        tap("**/AlbumCard[1]/**/PlayButton"),
        {"wait_until": {"panel": "PlayScreen"}, "timeout": 90},
    ]
    for i in range(3):  # the drag hint, followed three times
        lines += [hint, wait(0.3),
                  {"drag": button(i), "to": f"**/Performer[{i}]", "duration": 0.4}, wait(0.4)]
    for i in range(3, 7):
        lines += [tap(button(i)), wait(0.3)]
    # The last idle performer brings the swipe hint: swipe one performer clear, fill it again.
    lines += [hint, wait(0.3), {"swipe": "**/Performer[0]", "dir": "down"}, wait(0.6),
              tap(button(8)), wait(warmup)]
    if paused:  # the pause screen over the stage: nothing moves, nothing new to draw
        lines += [tap("**/PlayScreen/**/PauseButton"), wait(2.0)]
    lines += [{"dump": marks[0]}, wait(seconds), {"dump": marks[1]}, wait(0.2), {"app": "quit"}]
    return [json.dumps(line) for line in lines]


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--game", default="build/release/looptroupe")
    ap.add_argument("--content", default=None, help="generated content (default: the build's)")
    ap.add_argument("--seconds", type=float, default=30.0, help="game seconds measured")
    ap.add_argument("--warmup", type=float, default=3.0, help="game seconds before measuring")
    ap.add_argument("--display", default=None, help="X display to start Xvfb on (:N)")
    ap.add_argument("--label", default="", help="a name printed with the figures")
    ap.add_argument("--paused", action="store_true", help="measure with the game paused")
    ap.add_argument("--keep", action="store_true", help="keep the work folder")
    ap.add_argument("--gl", action="store_true",
                    help="draw with SDL's GL renderer (llvmpipe) even so")
    args = ap.parse_args()

    if not shutil.which("Xvfb"):
        sys.exit("Xvfb is not installed (Debian: apt-get install xvfb)")
    work = tempfile.mkdtemp(prefix="lt-window-cpu-")
    marks = [os.path.join(work, "mark1.json"), os.path.join(work, "mark2.json")]
    script = os.path.join(work, "run.jsonl")
    with open(script, "w") as f:
        f.write("\n".join(script_lines(marks, args.seconds, args.warmup, args.paused)) + "\n")
    settings = os.path.join(work, "settings.json")
    with open(settings, "w") as f:
        json.dump({"ads": {"sim": {"fill": 0}}}, f)
    remote = os.path.join(work, "remote.json")
    with open(remote, "w") as f:  # no game-break ads during the measurement
        json.dump({"InterAdsCooldown": 6000, "DelayFirstInter": 6000}, f)

    display = args.display or f":{90 + os.getpid() % 400}"
    xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", "1280x720x24", "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    game = None
    try:
        time.sleep(1.0)
        if xvfb.poll() is not None:
            sys.exit(f"Xvfb did not start on {display}")
        env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="dummy")
        if args.gl:
            env["SDL_RENDER_DRIVER"] = "opengl"
        cmd = [args.game, "--data-dir", os.path.join(work, "data"),
               "--settings", settings, "--remote-config", remote, "--script", script,
               "--trace", os.path.join(work, "trace.jsonl")]
        if args.content:
            cmd += ["--content", args.content]
        game = subprocess.Popen(cmd, env=env, stdout=open(os.path.join(work, "out.txt"), "w"),
                                stderr=subprocess.STDOUT)
        samples = []
        for mark in marks:
            while not os.path.exists(mark):
                if game.poll() is not None:
                    sys.exit(f"the game ended (exit {game.returncode}) before {mark}; see {work}")
                time.sleep(0.002)
            samples.append((time.monotonic(), cpu_seconds(game.pid)))
        game.wait(timeout=60)
    finally:
        if game and game.poll() is None:
            game.kill()
        xvfb.terminate()
        xvfb.wait()

    dumps = []
    for mark in marks:
        with open(mark) as f:
            dumps.append(json.load(f))
    wall = samples[1][0] - samples[0][0]
    cpu = samples[1][1] - samples[0][1]
    frames = dumps[1].get("frame", 0) - dumps[0].get("frame", 0)
    game_seconds = dumps[1].get("time", 0) - dumps[0].get("time", 0)
    playing = [p for p in dumps[0].get("performers", []) if p.get("track") is not None]
    print(f"{args.label + ': ' if args.label else ''}{game_seconds:.1f} s of game time in "
          f"{wall:.1f} s: {frames / wall:.1f} frames per second, "
          f"{cpu / wall:.3f} cores ({cpu / max(frames, 1) * 1e3:.2f} ms of CPU a frame)")
    print(f"performers with a track: {len(playing)}")
    if args.keep:
        print(f"work folder: {work}")
    else:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
