#!/usr/bin/env python3
"""Do two builds of the game draw the same pictures? Runs each headless with the same scripts
(the home screen, free play filling up with performers, a control panel, the pause; a campaign
running; the lucky wheel turning) and compares every screenshot pixel by pixel; names the
pictures that differ, how many pixels differ and where.

    bench/draw_cost/same_pictures.py --before /tmp/old/looptroupe --after build/release/looptroupe \\
        --content build/release/content [--keep DIR]
"""
import argparse
import json
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import zlib

def freeplay_script():
    """The home screen, free play filling up with performers, a control panel, the pause."""
    tap = lambda path: {"tap": path}
    wait = lambda s: {"wait": s}
    shot = lambda name: {"screenshot": name + ".png"}
    hint = {"wait_until": {"exists": "**/TutorialOverlay/Root"}, "timeout": 20}
    button = lambda i: f"**/PlayScreen/**/TrackButton[{i}]/DragItem"
    lines = [
        {"ads": {"autoClose": True, "closeDelay": 0.1, "rewardSeconds": 0.1}},
        {"wait_until": {"scene": "Main"}, "timeout": 90},
        {"wait_until": {"exists": "**/AlbumCard[1]/**/PlayButton"}, "timeout": 30},
        wait(1.0), shot("home"),
        tap("**/AlbumCard[1]/**/PlayButton"),
        {"wait_until": {"panel": "PlayScreen"}, "timeout": 90},
        hint, wait(0.5), shot("freeplay_hint"),
    ]
    for i in range(3):
        lines += [hint, wait(0.3),
                  {"drag": button(i), "to": f"**/Performer[{i}]", "duration": 0.4}, wait(0.4)]
    lines += [wait(1.0), shot("freeplay_three")]
    for i in range(3, 7):
        lines += [tap(button(i)), wait(0.3)]
    lines += [hint, wait(0.3), {"swipe": "**/Performer[0]", "dir": "down"}, wait(0.6),
              tap(button(8)), wait(2.0), shot("freeplay_seven"), wait(1.3),
              shot("freeplay_seven_later"),
              tap("**/Performer[2]"), wait(0.4), shot("control_panel"), wait(1.0),
              tap("**/PlayScreen/**/PauseButton"), wait(1.0), shot("paused"),
              {"app": "quit"}]
    return lines


def campaign_script():
    """A campaign opened from its album card: its first beats, a tap, and later."""
    button = "**/AlbumCard[0]/**/CampaignButton"
    return [
        {"ads": {"autoClose": True, "closeDelay": 0.1, "rewardSeconds": 0.1}},
        {"wait_until": {"scene": "Main"}, "timeout": 90},
        {"wait_until": {"exists": button}, "timeout": 30},
        {"tap": button},
        {"wait_until": {"panel": "CampaignPlayScreen"}, "timeout": 90},
        {"wait": 1.5}, {"screenshot": "campaign_start.png"},
        {"tap": "**/CampaignPlayScreen/**/CampaignTrackButton[0]"},
        {"wait": 2.5}, {"screenshot": "campaign_running.png"},
        {"wait": 3.0}, {"screenshot": "campaign_later.png"},
        {"app": "quit"}]


def rewards_script():
    """The lucky wheel turning, over the home screen."""
    return [
        {"ads": {"autoClose": True, "closeDelay": 0.1, "rewardSeconds": 0.1}},
        {"wait_until": {"scene": "Main"}, "timeout": 90},
        {"wait_until": {"exists": "**/LuckyWheelButton"}, "timeout": 30},
        {"wait": 1.0}, {"tap": "**/LuckyWheelButton"},
        {"wait_until": {"panel": "PopupLuckyWheel"}, "timeout": 20},
        {"wait": 1.0}, {"screenshot": "wheel.png"},
        {"tap": "**/PopupLuckyWheel/**/SpinButton"},
        {"wait": 1.5}, {"screenshot": "wheel_turning.png"},
        {"wait": 5.0}, {"screenshot": "wheel_stopped.png"},
        {"app": "quit"}]


SCRIPTS = {
    "freeplay": (freeplay_script, ["home", "freeplay_hint", "freeplay_three", "freeplay_seven",
                                   "freeplay_seven_later", "control_panel", "paused"]),
    "campaign": (campaign_script, ["campaign_start", "campaign_running", "campaign_later"]),
    "rewards": (rewards_script, ["wheel", "wheel_turning", "wheel_stopped"]),
}


def read_png(path):
    """RGBA pixels of an 8-bit, non-interlaced PNG (what the game writes)."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path}: not a PNG")
    pos, idat, width, height, channels = 8, b"", 0, 0, 4
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or interlace or colour not in (2, 6):
                raise ValueError(f"{path}: unsupported PNG layout")
            channels = 4 if colour == 6 else 3
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, prev = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = prev[i]
            c = prev[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line))
        prev = line
    return width, height, channels, rows


def compare(a, b):
    wa, ha, ca, ra = read_png(a)
    wb, hb, cb, rb = read_png(b)
    if (wa, ha, ca) != (wb, hb, cb):
        return f"sizes differ ({wa}x{ha} and {wb}x{hb})"
    count, box = 0, None
    for y in range(ha):
        if ra[y] == rb[y]:
            continue
        for x in range(wa):
            if ra[y][x * ca:(x + 1) * ca] != rb[y][x * ca:(x + 1) * ca]:
                count += 1
                box = (min(box[0], x), min(box[1], y), max(box[2], x), max(box[3], y)) if box \
                    else (x, y, x, y)
    return None if count == 0 else f"{count} pixels differ, within {box}"


def run(game, content, work, name, script, extra):
    out = os.path.join(work, name)
    os.makedirs(out)
    script_file = os.path.join(out, "run.jsonl")
    with open(script_file, "w") as f:
        f.write("\n".join(json.dumps(line) for line in script) + "\n")
    with open(os.path.join(work, "settings.json"), "w") as f:
        json.dump({"ads": {"sim": {"fill": 0}}}, f)
    with open(os.path.join(work, "remote.json"), "w") as f:
        json.dump({"InterAdsCooldown": 6000, "DelayFirstInter": 6000}, f)
    cmd = [game, "--headless", *extra, "--seed", "7", "--clock", "2026-05-01T10:00:00Z",
           "--data-dir", os.path.join(out, "data"), "--settings",
           os.path.join(work, "settings.json"), "--remote-config", os.path.join(work, "remote.json"),
           "--script", script_file, "--screenshot-dir", out]
    if content:
        cmd += ["--content", content]
    result = subprocess.run(cmd, capture_output=True, text=True)
    if result.returncode != 0:
        sys.exit(f"{game} failed (exit {result.returncode}):\n{result.stdout[-2000:]}"
                 f"{result.stderr[-2000:]}")
    return out


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--before", required=True)
    ap.add_argument("--after", required=True)
    ap.add_argument("--content", default=None)
    ap.add_argument("--keep", default=None, help="copy the screenshots of both runs here")
    args = ap.parse_args()
    work = tempfile.mkdtemp(prefix="lt-same-pictures-")
    different = 0
    for script_name, (lines, shots) in SCRIPTS.items():
        before = run(args.before, args.content, work, script_name + "-before", lines(), [])
        # The new build draws every frame, as in a window, so that what it keeps from frame to
        # frame is what the screenshots show.
        after = run(args.after, args.content, work, script_name + "-after", lines(),
                    ["--draw-every-frame"])
        for name in shots:
            a, b = os.path.join(before, name + ".png"), os.path.join(after, name + ".png")
            verdict = compare(a, b)
            print(f"{name}: {'the same pixels' if verdict is None else verdict}")
            different += verdict is not None
        if args.keep:
            for side, folder in (("before", before), ("after", after)):
                dest = os.path.join(args.keep, side)
                os.makedirs(dest, exist_ok=True)
                for name in shots:
                    shutil.copy(os.path.join(folder, name + ".png"), dest)
    shutil.rmtree(work, ignore_errors=True)
    sys.exit(1 if different else 0)


if __name__ == "__main__":
    main()
