#!/usr/bin/env python3
"""Spawn to first frame of the game's window, warm, on an X server of its own (Xvfb), pinned.

    bench/render/measure-window-start.py BUILD_DIR CORES [RUNS]

Starts Xvfb on a free display, runs the game once to warm the caches (sounds, Mesa's shaders), then RUNS
times (5 by default) with `--seconds 0.01`, each timed from the spawn to the game's "first tick after" line,
which it prints when its first frame has been drawn. Prints the load average, the median and the spread, and
the game's own figure (from its static initialisation) beside it.
"""
import os
import pathlib
import re
import statistics
import subprocess
import sys
import tempfile
import time

FIRST_TICK = re.compile(rb"first tick after ([0-9.]+) ms")


def free_display():
    for number in range(90, 200):
        if not pathlib.Path(f"/tmp/.X11-unix/X{number}").exists() and not pathlib.Path(f"/tmp/.X{number}-lock").exists():
            return f":{number}"
    sys.exit("no free X display between :90 and :199")


def run_once(game, assets, scratch, display, cores):
    environment = dict(os.environ, DISPLAY=display, ALSOFT_DRIVERS="null", XDG_CACHE_HOME=str(scratch / "cache"),
                       HOME=str(scratch))
    environment.pop("SDL_VIDEODRIVER", None)
    command = ["taskset", "-c", cores, game, "--seconds", "0.01", "--assets", assets, "--data-dir", str(scratch / "data")]
    started = time.monotonic()
    process = subprocess.Popen(command, env=environment, stderr=subprocess.PIPE, stdout=subprocess.DEVNULL)
    outside = own = None
    for line in process.stderr:
        found = FIRST_TICK.search(line)
        if found and outside is None:
            outside = (time.monotonic() - started) * 1000
            own = float(found.group(1))
    if process.wait() != 0 or outside is None:
        sys.exit(f"the game exited with {process.returncode} before reporting its first frame")
    return outside, own


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    build, cores = pathlib.Path(sys.argv[1]), sys.argv[2]
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 5
    game = str(build / "bin" / "quorvex")
    assets = str(pathlib.Path(__file__).resolve().parents[2] / "assets")
    display = free_display()
    server = subprocess.Popen(["Xvfb", display, "-screen", "0", "1024x1024x24", "-nolisten", "tcp"],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        time.sleep(1)
        with tempfile.TemporaryDirectory(prefix="quorvex-window-start-") as folder:
            scratch = pathlib.Path(folder)
            print(f"load average: {' '.join(open('/proc/loadavg').read().split()[:3])}; cores {cores}; {runs} runs")
            run_once(game, assets, scratch, display, cores)
            figures = [run_once(game, assets, scratch, display, cores) for _ in range(runs)]
        outside = sorted(figure[0] for figure in figures)
        own = statistics.median(figure[1] for figure in figures)
        print(f"spawn to first frame, warm: median {statistics.median(outside):.1f} ms "
              f"[{outside[0]:.1f}-{outside[-1]:.1f}]; the game's own figure {own:.1f} ms")
    finally:
        server.terminate()
        server.wait()


if __name__ == "__main__":
    main()
