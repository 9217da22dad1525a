#!/usr/bin/env python3
"""Window benchmark: the application with its real window on Xvfb (xcb, Mesa llvmpipe:
the renderer a user without a graphics card gets).

  1. Time from launch to the first frame of the window (the scene graph's own
     frame log), median of --launches starts with no pump.
  2. CPU of the application (utime + stime from /proc) over --seconds while
     scanning with the start-up screen shown ("CONNECTING" animating), and while
     connected and idle on the main screen (the simulated pump running, its
     live values arriving).
  3. Resident memory (VmRSS, VmHWM) once connected and idle on the main screen.
  4. Frames drawn per second in both states, from the same frame log, which
     shows what the CPU is spent on.

Usage: bench/window_bench.py [--build DIR] [--seconds S] [--launches N]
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

    def __init__(self, binary, display, ports, frame_log):
        env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb", ORVANE_LINK_EXTRA_PORTS=ports)
        env.pop("QT_LOGGING_RULES", None)
        if frame_log:
            env["QT_LOGGING_RULES"] = FRAME_LOG_RULES
        self.frames = []  # monotonic time of each frame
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


def first_frame(app_binary, display, ports, launches):
    times = []
    for _ in range(launches):
        app = App(app_binary, display, ports, frame_log=True)
        try:
            wait_until(lambda: app.frames or app.process.poll() is not None, 30, "the first frame")
            if not app.frames:
                raise RuntimeError("the application ended before drawing")
            times.append(app.frames[0] - app.started)
        finally:
            app.close()
    return statistics.median(times), min(times), max(times)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default=os.environ.get("ORVANE_BUILD_DIR", "build"), help="build directory")
    parser.add_argument("--seconds", type=float, default=10.0, help="CPU measuring window")
    parser.add_argument("--launches", type=int, default=5, help="starts timed for the first frame")
    args = parser.parse_args()

    build = os.path.abspath(args.build)
    app_binary = os.path.join(build, "bin", "orvane-link")
    simulator = os.path.join(build, "bin", "orvane-pump-simulator")
    for binary in (app_binary, simulator):
        if not os.access(binary, os.X_OK):
            sys.exit(f"missing {binary}: build {build} first")

    results = []
    xvfb = Xvfb()
    try:
        with tempfile.TemporaryDirectory(prefix="window-bench.") as work:
            no_pump = os.path.join(work, "no-pump")
            link = os.path.join(work, "pump")

            print(f"== first frame, {args.launches} launches")
            median, low, high = first_frame(app_binary, xvfb.display, no_pump, args.launches)
            results.append(("launch to first frame (median, min-max)",
                            f"{median * 1000:.0f} ms ({low * 1000:.0f}-{high * 1000:.0f})"))

            print(f"== scanning with the start-up screen, {args.seconds:g} s")
            app = App(app_binary, xvfb.display, no_pump, frame_log=False)
            try:
                time.sleep(3.0)  # past the blank page: "CONNECTING" animates
                scanning, _, _ = app.cpu_percent(args.seconds)
            finally:
                app.close()
            results.append(("app CPU, scanning, start-up screen", f"{scanning:.1f} % of one core"))
            app = App(app_binary, xvfb.display, no_pump, frame_log=True)
            try:
                time.sleep(3.0)
                _, start, end = app.cpu_percent(args.seconds)
                fps = app.frames_between(start, end) / (end - start)
            finally:
                app.close()
            results.append(("frames per second, start-up screen", f"{fps:.1f}"))

            print(f"== connected and idle on the main screen, {args.seconds:g} s")
            for frame_log in (False, True):
                sim = Simulator(simulator, link, os.path.join(work, f"sim-{frame_log}.log"))
                app = App(app_binary, xvfb.display, link, frame_log=frame_log)
                try:
                    # The status panel's subscription shows that the main screen is up.
                    wait_until(lambda: sim.requests(2, 7, "Sub") > 0, 30, "the main screen")
                    time.sleep(2.0)
                    keep_alives = sim.requests(0, 0, "Get")
                    idle, start, end = app.cpu_percent(args.seconds)
                    keep_alives = sim.requests(0, 0, "Get") - keep_alives
                    memory = memory_kib(app.process.pid)
                    if frame_log:
                        fps = app.frames_between(start, end) / (end - start)
                finally:
                    app.close()
                    sim.close()
                if keep_alives < args.seconds * 0.8:
                    raise RuntimeError(f"only {keep_alives} keep-alives: the session did not stay up")
                if frame_log:
                    results.append(("frames per second, main screen idle", f"{fps:.1f}"))
                else:
                    results.append(("app CPU, connected idle, main screen", f"{idle:.1f} % of one core"))
                    results.append(("resident memory, main screen (RSS / peak)",
                                    f"{memory['VmRSS'] / 1024:.0f} MB / {memory['VmHWM'] / 1024:.0f} MB"))
    finally:
        xvfb.close()

    print()
    print(f"{'measure':<46} result")
    for name, value in results:
        print(f"{name:<46} {value}")


if __name__ == "__main__":
    try:
        main()
    except RuntimeError as error:
        sys.exit(f"window_bench: {error}")
