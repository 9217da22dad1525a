#!/usr/bin/env python3
"""Link benchmark against the pump simulator on a pty.

  1. Round trip of a Get, median and 99th percentile over --count requests sent
     one after another (bench/link_roundtrip), with the simulated pump in-process
     and with the orvane-pump-simulator executable.
  2. CPU use of the application (utime + stime from /proc) over --seconds while
     connected and idle, and while scanning with no pump.

Usage: bench/pump_link_bench.py [--build DIR] [--count N] [--seconds S]
Use a Release build: cmake -S . -B DIR -G Ninja -DCMAKE_BUILD_TYPE=Release && cmake --build DIR
"""

import argparse
import os
import re
import signal
import subprocess
import sys
import tempfile
import time

TICKS_PER_SECOND = os.sysconf("SC_CLK_TCK")


def cpu_ticks(pid):
    """utime + stime of a live process in clock ticks."""
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    if fields[0] == "Z":
        raise RuntimeError(f"process {pid} has ended")
    return int(fields[11]) + int(fields[12])


def wait_until(predicate, timeout, what):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if predicate():
            return
        time.sleep(0.02)
    raise RuntimeError(f"timed out waiting for {what}")


def stop(process, timeout=10):
    """SIGTERM, then SIGKILL if it does not go; returns the exit code."""
    if process.poll() is None:
        process.send_signal(signal.SIGTERM)
        try:
            process.wait(timeout)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
    return process.returncode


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


def app_cpu(app, ports, seconds, settle, ready=lambda: True):
    """Percent of one core the application uses over `seconds`, once `ready` and settled."""
    env = dict(os.environ, ORVANE_LINK_EXTRA_PORTS=ports, QT_QPA_PLATFORM="offscreen")
    process = subprocess.Popen([app], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        wait_until(lambda: ready() or process.poll() is not None, 20, "the application")
        time.sleep(settle)
        before, start = cpu_ticks(process.pid), time.monotonic()
        time.sleep(seconds)
        after, wall = cpu_ticks(process.pid), time.monotonic() - start
    finally:
        code = stop(process)
    if code != 0:
        raise RuntimeError(f"the application exited with {code}")
    return 100.0 * (after - before) / TICKS_PER_SECOND / wall


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default=os.environ.get("ORVANE_BUILD_DIR", "build"), help="build directory")
    parser.add_argument("--count", type=int, default=1000, help="round trips to time")
    parser.add_argument("--seconds", type=float, default=10.0, help="CPU measuring window")
    args = parser.parse_args()

    build = os.path.abspath(args.build)
    app = os.path.join(build, "bin", "orvane-link")
    simulator = os.path.join(build, "bin", "orvane-pump-simulator")
    tool = os.path.join(build, "bench", "link_roundtrip")
    for binary in (app, simulator, tool):
        if not os.access(binary, os.X_OK):
            sys.exit(f"missing {binary}: build {build} first")

    results = []
    with tempfile.TemporaryDirectory(prefix="pump-link-bench.") as work:
        link = os.path.join(work, "pump")

        print("== round trip, simulated pump in-process")
        median, p99 = roundtrip(tool, args.count)
        results.append((f"Get round trip, in-process pump ({args.count})", f"median {median} us, p99 {p99} us"))

        print("== round trip, orvane-pump-simulator")
        sim = Simulator(simulator, link, os.path.join(work, "sim-roundtrip.log"))
        try:
            median, p99 = roundtrip(tool, args.count, link)
        finally:
            sim.close()
        results.append((f"Get round trip, simulator process ({args.count})", f"median {median} us, p99 {p99} us"))

        print(f"== application CPU, connected and idle, {args.seconds:g} s")
        sim = Simulator(simulator, link, os.path.join(work, "sim-idle.log"))
        try:
            keep_alives = sim.requests(0, "Get")
            idle = app_cpu(app, link, args.seconds, settle=1.0, ready=lambda: sim.requests(2, "Set") > 0)
            keep_alives = sim.requests(0, "Get") - keep_alives
        finally:
            sim.close()
        if keep_alives < args.seconds * 0.8:
            raise RuntimeError(f"only {keep_alives} keep-alives: the session did not stay up")
        results.append((f"app CPU, connected idle ({keep_alives} keep-alives)", f"{idle:.1f} % of one core"))

        print(f"== application CPU, scanning with no pump, {args.seconds:g} s")
        scanning = app_cpu(app, os.path.join(work, "no-pump"), args.seconds, settle=2.0)
        results.append(("app CPU, scanning, no pump", f"{scanning:.1f} % of one core"))

    print()
    print(f"{'measure':<52} result")
    for name, value in results:
        print(f"{name:<52} {value}")


if __name__ == "__main__":
    try:
        main()
    except RuntimeError as error:
        sys.exit(f"pump_link_bench: {error}")
