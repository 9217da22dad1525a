#!/usr/bin/env python3
"""Window benchmark: the application with its real window on Xvfb (xcb; no GPU, so OpenGL is
Mesa's llvmpipe: what a user without a graphics card gets).

  1. Time from launch to the first frame of the window (the scene graph's own
     frame log), median of --launches starts with no pump.
  2. CPU of the application (utime + stime from /proc), the median of --repeat
     runs of --seconds, while scanning with the start-up screen shown
     ("CONNECTING" animating), and while connected and idle on the main screen
     (the simulated pump running, its live values arriving).
  3. Resident memory (VmRSS, VmHWM) once connected and idle on the main screen.
  4. Frames drawn per second in both states, from the same frame log, which
     shows what the CPU is spent on.

With --baseline the same measurements run against a second build as well (the runs of the two
builds interleaved on the one X server), and the results are printed side by side.

--graphics names the scene graphs the build is measured with, each a variant of its own:
"auto" (the application's own choice), "opengl" (forced with QSG_RHI_BACKEND=opengl), "software"
(forced with QT_QUICK_BACKEND=software), "both" (opengl and software), or several joined by
commas; --baseline-graphics the same for the baseline. Every variant's runs are interleaved.
The renderer OpenGL gets on the X server is printed first.

Usage: bench/window_bench.py [--build DIR] [--baseline DIR] [--graphics MODES] [--baseline-graphics MODES]
                             [--seconds S] [--launches N] [--repeat N]
Use a Release build: cmake -S . -B DIR -G Ninja -DCMAKE_BUILD_TYPE=Release && cmake --build DIR
"""

import argparse
import os
import re
import signal
import statistics
import subprocess
import sys
import tempfile
import threading
import time

from benchutil import TICKS_PER_SECOND, cpu_ticks, stop, wait_until
# Printed by the scene graph for every frame it renders, whatever the render loop.
FRAME_LOG_RULES = "qt.scenegraph.time.renderloop.debug=true"
FRAME_LINE = re.compile(r"[Ff]rame rendered")
# The environment that forces each scene graph; "auto" leaves the application to choose.
GRAPHICS = {
    "auto": {},
    "opengl": {"QSG_RHI_BACKEND": "opengl"},
    "software": {"QT_QUICK_BACKEND": "software"},
}
GRAPHICS_OVERRIDES = ("QSG_RHI_BACKEND", "QT_QUICK_BACKEND")


def memory_kib(pid):
    values = {}
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            key, _, rest = line.partition(":")
            if key in ("VmRSS", "VmHWM"):
                values[key] = int(rest.split()[0])
    return values


class Xvfb:
    """A private X server; DISPLAY for the application."""

    def __init__(self):
        read_fd, write_fd = os.pipe()
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "1920x1080x24", "-nolisten", "tcp"],
            pass_fds=(write_fd,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_fd)
        with os.fdopen(read_fd) as pipe:
            number = pipe.readline().strip()
        if not number:
            stop(self.process)
            raise RuntimeError("Xvfb did not start")
        self.display = f":{number}"

    def close(self):
        stop(self.process)


class Simulator:
    def __init__(self, binary, link, log_path):
        self.log_path = log_path
        self.log = open(log_path, "w")
        self.process = subprocess.Popen([binary, "--link", link, "--verbose"],
                                        stdout=subprocess.PIPE, stderr=self.log, text=True)
        line = self.process.stdout.readline()
        if not line.startswith("PORT "):
            stop(self.process)
            raise RuntimeError(f"simulator did not start: {line!r}")

    def requests(self, obj, attribute, operation):
        with open(self.log_path) as log:
            return len(re.findall(rf"^RX .* {obj}/\d+ att={attribute} {operation} ", log.read(), re.M))

    def close(self):
        code = stop(self.process)
        self.log.close()
        return code


class App:
    """The application on the X server, its frame log read as it comes."""

    def __init__(self, binary, display, ports, frame_log, graphics="auto", extra_env=None):
        env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb", ORVANE_LINK_EXTRA_PORTS=ports)
        env.pop("QT_LOGGING_RULES", None)
        for name in GRAPHICS_OVERRIDES:
            env.pop(name, None)
        env.update(GRAPHICS[graphics])
        env.update(extra_env or {})
        if frame_log:
            env["QT_LOGGING_RULES"] = FRAME_LOG_RULES
        self.frames = []  # monotonic time of each frame
        self.lines = []  # the first other lines of the log
        self.started = time.monotonic()
        self.process = subprocess.Popen([binary], env=env, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.PIPE if frame_log else subprocess.DEVNULL,
                                        text=True)
        if frame_log:
            self.reader = threading.Thread(target=self._read, daemon=True)
            self.reader.start()

    def _read(self):
        for line in self.process.stderr:
            if FRAME_LINE.search(line):
                self.frames.append(time.monotonic())
            elif len(self.lines) < 200:
                self.lines.append(line.rstrip())

    def frames_between(self, start, end):
        return sum(1 for t in self.frames if start <= t < end)

    def cpu_percent(self, seconds):
        before, start = cpu_ticks(self.process.pid), time.monotonic()
        time.sleep(seconds)
        after, end = cpu_ticks(self.process.pid), time.monotonic()
        return 100.0 * (after - before) / TICKS_PER_SECOND / (end - start), start, end

    def close(self):
        code = stop(self.process)
        if code not in (0, -signal.SIGTERM):
            raise RuntimeError(f"the application exited with {code}")


class Build:
    """A build measured with one scene graph."""

    def __init__(self, directory, graphics="auto"):
        self.directory = os.path.abspath(directory)
        self.graphics = graphics
        self.app = os.path.join(self.directory, "bin", "orvane-link")
        self.simulator = os.path.join(self.directory, "bin", "orvane-pump-simulator")
        for binary in (self.app, self.simulator):
            if not os.access(binary, os.X_OK):
                sys.exit(f"missing {binary}: build {self.directory} first")


def scene_graph(build, display, ports):
    """What draws the window of this variant, from the scene graph's own start-up report."""
    app = App(build.app, display, ports, frame_log=True, graphics=build.graphics,
              extra_env={"QSG_INFO": "1"})
    try:
        wait_until(lambda: app.frames or app.process.poll() is not None, 30, "the first frame")
    finally:
        app.close()
    report = "\n".join(app.lines)
    renderer = re.search(r"RENDERER:\s*(.*?)\s+VERSION:", report)
    if renderer:
        return f"OpenGL, {renderer.group(1)}"
    if re.search(r"backend.*software|software.*backend", report, re.I):
        return "software"
    return "unknown"


def first_frame(build, display, ports):
    """Seconds from launch to the first frame."""
    app = App(build.app, display, ports, frame_log=True, graphics=build.graphics)
    try:
        wait_until(lambda: app.frames or app.process.poll() is not None, 30, "the first frame")
        if not app.frames:
            raise RuntimeError("the application ended before drawing")
        return app.frames[0] - app.started
    finally:
        app.close()


def scanning(build, display, ports, seconds, frame_log):
    """CPU (and frames per second with the frame log) while scanning with the start-up screen."""
    app = App(build.app, display, ports, frame_log=frame_log, graphics=build.graphics)
    try:
        time.sleep(3.0)  # past the blank page: "CONNECTING" animates
        cpu, start, end = app.cpu_percent(seconds)
        return app.frames_between(start, end) / (end - start) if frame_log else cpu
    finally:
        app.close()


def connected(build, display, work, seconds, frame_log):
    """CPU and memory (or frames per second with the frame log) connected and idle on the main screen."""
    link = os.path.join(work, "pump")
    sim = Simulator(build.simulator, link, os.path.join(work, "sim.log"))
    app = App(build.app, display, link, frame_log=frame_log, graphics=build.graphics)
    try:
        # The status panel's subscription shows that the main screen is up.
        wait_until(lambda: sim.requests(2, 7, "Sub") > 0, 30, "the main screen")
        time.sleep(2.0)
        keep_alives = sim.requests(0, 0, "Get")
        cpu, start, end = app.cpu_percent(seconds)
        keep_alives = sim.requests(0, 0, "Get") - keep_alives
        memory = memory_kib(app.process.pid)
        fps = app.frames_between(start, end) / (end - start)
    finally:
        app.close()
        sim.close()
    if keep_alives < seconds * 0.8:
        raise RuntimeError(f"only {keep_alives} keep-alives: the session did not stay up")
    return fps if frame_log else (cpu, memory)


def interleaved(name, builds, repeat, run):
    """`repeat` results of `run` per build, the builds' runs interleaved."""
    samples = {label: [] for label, _ in builds}
    for _ in range(repeat):
        for label, build in builds:
            print(f"== {name}{' (' + label + ')' if label else ''}", flush=True)
            samples[label].append(run(build))
    return samples


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default=os.environ.get("ORVANE_BUILD_DIR", "build"), help="build directory")
    parser.add_argument("--baseline", help="a build to measure beside it (shown as before)")
    parser.add_argument("--graphics", default="auto", help="scene graphs of the build: auto, opengl, software, both")
    parser.add_argument("--baseline-graphics", default="auto", help="scene graphs of the baseline (as --graphics)")
    parser.add_argument("--seconds", type=float, default=10.0, help="CPU measuring window")
    parser.add_argument("--launches", type=int, default=5, help="starts timed for the first frame")
    parser.add_argument("--repeat", type=int, default=3, help="runs per CPU figure (the median is shown)")
    args = parser.parse_args()

    def modes(text):
        result = []
        for mode in text.split(","):
            for one in (("opengl", "software") if mode == "both" else (mode,)):
                if one not in GRAPHICS:
                    parser.error(f"unknown scene graph {one!r}")
                if one not in result:
                    result.append(one)
        return result

    def variants(label, directory, graphics):
        chosen = modes(graphics)
        return [((f"{label} {mode}" if label else mode) if len(chosen) > 1 or mode != "auto" else label,
                 Build(directory, mode)) for mode in chosen]

    builds = variants("after" if args.baseline else "", args.build, args.graphics)
    if args.baseline:
        builds = variants("before", args.baseline, args.baseline_graphics) + builds
    seconds, repeat = args.seconds, args.repeat

    def median(samples, unit, scale=1.0, spread=False):
        result = {}
        for label, values in samples.items():
            values = [v * scale for v in values]
            text = f"{statistics.median(values):.{0 if scale != 1.0 else 1}f}{unit}"
            if spread:
                text += f" ({min(values):.0f}-{max(values):.0f})"
            result[label] = text
        return result

    rows = []
    xvfb = Xvfb()
    try:
        with tempfile.TemporaryDirectory(prefix="window-bench.") as work:
            no_pump = os.path.join(work, "no-pump")
            rows.append(("drawn by", {label: scene_graph(b, xvfb.display, no_pump) for label, b in builds}))

            samples = interleaved("first frame", builds, args.launches,
                                  lambda b: first_frame(b, xvfb.display, no_pump))
            rows.append(("launch to first frame (median, min-max)", median(samples, " ms", 1000.0, True)))

            samples = interleaved("scanning, start-up screen", builds, repeat,
                                  lambda b: scanning(b, xvfb.display, no_pump, seconds, False))
            rows.append(("app CPU, scanning, start-up screen", median(samples, " % of one core")))
            samples = interleaved("scanning, frame log", builds, 1,
                                  lambda b: scanning(b, xvfb.display, no_pump, seconds, True))
            rows.append(("frames per second, start-up screen", median(samples, "")))

            samples = interleaved("connected and idle, main screen", builds, repeat,
                                  lambda b: connected(b, xvfb.display, work, seconds, False))
            rows.append(("app CPU, connected idle, main screen",
                         median({k: [cpu for cpu, _ in v] for k, v in samples.items()}, " % of one core")))
            rows.append(("resident memory, main screen (RSS / peak)",
                         {k: f"{statistics.median(m['VmRSS'] for _, m in v) / 1024:.0f} MB / "
                             f"{statistics.median(m['VmHWM'] for _, m in v) / 1024:.0f} MB"
                          for k, v in samples.items()}))
            samples = interleaved("connected and idle, frame log", builds, 1,
                                  lambda b: connected(b, xvfb.display, work, seconds, True))
            rows.append(("frames per second, main screen idle", median(samples, "")))
    finally:
        xvfb.close()

    labels = [label for label, _ in builds]
    print()
    print(f"CPU and memory: median of {repeat} runs of {seconds:g} s; first frame: {args.launches} launches")
    width = max(24, *(len(text) for _, row in rows for text in row.values()))
    print(f"{'measure':<46} " + " | ".join(f"{label or 'result':<{width}}" for label in labels))
    for name, row in rows:
        print(f"{name:<46} " + " | ".join(f"{row[label]:<{width}}" for label in labels))


if __name__ == "__main__":
    try:
        main()
    except RuntimeError as error:
        sys.exit(f"window_bench: {error}")
