#!/usr/bin/env bash
# scripts/run against its simulated pump, ended by a signal as a user ends it: INT to the
# script's whole process group (the terminal's Ctrl-C) or TERM to the script alone. The
# application must stop the pump's session first (the simulator logs the stop-session Set),
# and the script must exit with the application.
#   run_script_signal.sh <source dir> <build dir> INT|TERM
set -euo pipefail

root=$1
build=$2
signal=$3
workdir=$(mktemp -d)
run_pid=
# A script that did not end is asked once more (it takes down what it started), then killed.
finish() {
  if [ -n "$run_pid" ] && kill -0 "$run_pid" 2>/dev/null; then
    kill -TERM "$run_pid" 2>/dev/null || true
    for _ in $(seq 1 100); do kill -0 "$run_pid" 2>/dev/null || break; sleep 0.1; done
    kill -KILL -- "-$run_pid" 2>/dev/null || true
  fi
  rm -rf "$workdir"
}
trap finish EXIT
fail() {
  echo "FAIL: $*" >&2
  sed -n '1,40p' "$workdir/log" >&2
  exit 1
}

# A process group of its own, with SIGINT not ignored, as a terminal runs a command (without
# job control a background command would ignore SIGINT).
set -m
# As from an ssh or root login, with no runtime folder: Qt is to find one without a warning.
env -u XDG_RUNTIME_DIR ORVANE_BUILD_DIR="$build" "$root/scripts/run" --no-build -- --verbose >"$workdir/out" 2>"$workdir/log" &
run_pid=$!
set +m

for _ in $(seq 1 300); do
  grep -q "Protocol 0/0 att=2 Set" "$workdir/log" && break
  sleep 0.1
done
grep -q "Protocol 0/0 att=2 Set" "$workdir/log" || fail "no session started"
sleep 1

if [ "$signal" = INT ]; then
  kill -INT -- "-$run_pid"
else
  kill -TERM "$run_pid"
fi
for _ in $(seq 1 150); do
  kill -0 "$run_pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$run_pid" 2>/dev/null && fail "scripts/run still runs 15 s after SIG$signal"
status=0
wait "$run_pid" || status=$?
run_pid=
grep -q "Protocol 0/0 att=3 Set" "$workdir/log" || fail "the pump received no stop-session request"
if grep -q "QStandardPaths" "$workdir/log"; then fail "Qt warned about its runtime folder"; fi
[ "$status" -eq 0 ] || fail "scripts/run exited with $status"
echo "PASS: SIG$signal, session stopped, exit 0"
