#!/usr/bin/env python3
"""Link benchmark against the pump simulator on a pty.

  1. Round trip of a Get, median and 99th percentile over --count requests sent
     one after another (bench/link_roundtrip), with the simulated pump in-process
     and with the orvane-pump-simulator executable.
  2. CPU use of the application (utime + stime from /proc) over --seconds, the
     median of --repeat runs: connected and idle, connected with live values (the
     simulated pump running on its drifting current input), scanning with no pump,
     and scanning after the pump went away.

With --baseline the same measurements run against a second build as well (the
runs of the two builds interleaved), and the results are printed side by side.

Usage: bench/pump_link_bench.py [--build DIR] [--baseline DIR] [--count N] [--seconds S] [--repeat N]
Build with optimisation: cmake -S . -B DIR -G Ninja -DCMAKE_BUILD_TYPE=Release && cmake --build DIR
"""

import argparse
import os
import re
import signal
import statistics
import subprocess
import sys
import tempfile
import time

from benchutil import TICKS_PER_SECOND, cpu_ticks, stop, wait_until


class Simulator:
    def __init__(self, binary, link, log_path, extra=()):
        self.log_path = log_path
        self.log = open(log_path, "w")
        self.process = subprocess.Popen(
            [binary, "--link", link, "--verbose", *extra],
            stdout=subprocess.PIPE, stderr=self.log, text=True)
        line = self.process.stdout.readline()
        if not line.startswith("PORT "):
            stop(self.process)
            raise RuntimeError(f"simulator did not start: {line!r}")

    def requests(self, attribute, operation):
        with open(self.log_path) as log:
            return len(re.findall(rf"^RX .* att={attribute} {operation} ", log.read(), re.M))

    def close(self):
        code = stop(self.process)
        self.log.close()
        return code


def roundtrip(tool, count, port=None):
    command = [tool, "--count", str(count)] + (["--port", port] if port else [])
    result = subprocess.run(command, capture_output=True, text=True, timeout=300)
    sys.stdout.write(result.stdout)
    if result.returncode != 0:
        sys.stderr.write(result.stderr)
        raise RuntimeError(f"{os.path.basename(tool)} failed with {result.returncode}")
    match = re.search(r"median=(\d+) p90=\d+ p99=(\d+)", result.stdout)
    return int(match.group(1)), int(match.group(2))


def app_cpu(app, ports, seconds, settle, ready=lambda: True, then=lambda: None):
    """Percent of one core the application uses over `seconds`, once `ready`, `then` done and settled."""
    env = dict(os.environ, ORVANE_LINK_EXTRA_PORTS=ports, QT_QPA_PLATFORM="offscreen")
    process = subprocess.Popen([app], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        wait_until(lambda: ready() or process.poll() is not None, 20, "the application")
        then()
        time.sleep(settle)
        before, start = cpu_ticks(process.pid), time.monotonic()
        time.sleep(seconds)
        after, wall = cpu_ticks(process.pid), time.monotonic() - start
    finally:
        code = stop(process)
    if code != 0:
        raise RuntimeError(f"the application exited with {code}")
    return 100.0 * (after - before) / TICKS_PER_SECOND / wall


class Build:
    def __init__(self, directory):
        self.directory = os.path.abspath(directory)
        self.app = os.path.join(self.directory, "bin", "orvane-link")
        self.simulator = os.path.join(self.directory, "bin", "orvane-pump-simulator")
        self.tool = os.path.join(self.directory, "bench", "link_roundtrip")
        for binary in (self.app, self.simulator, self.tool):
            if not os.access(binary, os.X_OK):
                sys.exit(f"missing {binary}: build {self.directory} first")


def connected_cpu(build, work, seconds, sim_args=()):
    """CPU while connected to a simulator started with `sim_args`; checks the session stayed up."""
    link = os.path.join(work, "pump")
    sim = Simulator(build.simulator, link, os.path.join(work, "sim-idle.log"), sim_args)
    try:
        keep_alives = sim.requests(0, "Get")
        cpu = app_cpu(build.app, link, seconds, settle=1.0, ready=lambda: sim.requests(2, "Set") > 0)
        keep_alives = sim.requests(0, "Get") - keep_alives
    finally:
        sim.close()
    if keep_alives < seconds * 0.8:
        raise RuntimeError(f"only {keep_alives} keep-alives: the session did not stay up")
    return cpu


def unplugged_cpu(build, work, seconds):
    """CPU while scanning again after the connected pump went away (its link with it)."""
    link = os.path.join(work, "pump")
    sim = Simulator(build.simulator, link, os.path.join(work, "sim-unplug.log"))
    try:
        return app_cpu(build.app, link, seconds, settle=2.0, ready=lambda: sim.requests(2, "Set") > 0,
                       then=sim.close)
    finally:
        sim.close()


def measure_cpu(name, builds, repeat, run):
    """Median per build of `repeat` runs, the builds' runs interleaved."""
    samples = {label: [] for label, _ in builds}
    for _ in range(repeat):
        for label, build in builds:
            print(f"== {name}{' (' + label + ')' if label else ''}", flush=True)
            samples[label].append(run(build))
    return {label: f"{statistics.median(values):.1f} % of one core" for label, values in samples.items()}


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default=os.environ.get("ORVANE_BUILD_DIR", "build"), help="build directory")
    parser.add_argument("--baseline", help="a build to measure beside it (shown as before)")
    parser.add_argument("--count", type=int, default=1000, help="round trips to time")
    parser.add_argument("--seconds", type=float, default=10.0, help="CPU measuring window")
    parser.add_argument("--repeat", type=int, default=3, help="CPU runs per figure (the median is shown)")
    args = parser.parse_args()

    build = Build(args.build)
    builds = [("before", Build(args.baseline)), ("after", build)] if args.baseline else [("", build)]

    rows = []
    with tempfile.TemporaryDirectory(prefix="pump-link-bench.") as work:
        link = os.path.join(work, "pump")

        for title, port in ((f"Get round trip, in-process pump ({args.count})", None),
                            (f"Get round trip, simulator process ({args.count})", link)):
            row = {}
            for label, build in builds:
                print(f"== {title}{' (' + label + ')' if label else ''}", flush=True)
                sim = Simulator(build.simulator, link, os.path.join(work, "sim-roundtrip.log")) if port else None
                try:
                    median, p99 = roundtrip(build.tool, args.count, port)
                finally:
                    if sim:
                        sim.close()
                row[label] = f"median {median} us, p99 {p99} us"
            rows.append((title, row))

        seconds, repeat = args.seconds, args.repeat
        rows.append(("app CPU, connected and idle",
                     measure_cpu("CPU, connected and idle", builds, repeat,
                                 lambda build: connected_cpu(build, work, seconds))))
        rows.append(("app CPU, connected, live values",
                     measure_cpu("CPU, connected, live values", builds, repeat,
                                 lambda build: connected_cpu(build, work, seconds, ("--control-input", "3")))))
        rows.append(("app CPU, scanning, no pump",
                     measure_cpu("CPU, scanning, no pump", builds, repeat,
                                 lambda build: app_cpu(build.app, os.path.join(work, "no-pump"), seconds,
                                                       settle=2.0))))
        rows.append(("app CPU, scanning after the pump went away",
                     measure_cpu("CPU, after an unplug", builds, repeat,
                                 lambda build: unplugged_cpu(build, work, seconds))))

    labels = [label for label, _ in builds]
    print()
    print(f"CPU: median of {args.repeat} runs of {args.seconds:g} s")
    print(f"{'measure':<52} " + " | ".join(f"{label or 'result':<32}" for label in labels))
    for name, row in rows:
        print(f"{name:<52} " + " | ".join(f"{row[label]:<32}" for label in labels))


if __name__ == "__main__":
    try:
        main()
    except RuntimeError as error:
        sys.exit(f"pump_link_bench: {error}")
