#!/usr/bin/env bash
# scripts/run's own options, without starting anything: its help, a refused option, the
# simulator's options after "--" added to the defaults (the dry run prints the command line),
# and the simulator taking the later of two options of the same name.
#   run_script_options.sh <source dir> <build dir>
set -euo pipefail

root=$1
build=$2
run="$root/scripts/run"
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

help=$("$run" --help) || fail "--help exited with $?"
for word in --no-simulator --no-build --dry-run -- "orvane-pump-simulator --help" Xvfb Ctrl-C; do
  grep -qF -- "$word" <<<"$help" || fail "--help does not mention $word"
done

status=0
"$run" --no-such-option 2>/dev/null || status=$?
[ "$status" -eq 2 ] || fail "an unknown option exited with $status, not 2"

# The defaults come first, the user's options after them, in their order.
out=$(ORVANE_BUILD_DIR="$build" DISPLAY= WAYLAND_DISPLAY= "$run" --dry-run -- --fault-every 0 --profile network) \
  || fail "--dry-run exited with $?"
grep -qF -- "--control-input 3 --fault-every 20 --fault-every 0 --profile network" <<<"$out" \
  || fail "the simulator's options are not the defaults followed by the user's: $out"
grep -q "^display: none" <<<"$out" || fail "the dry run does not say that there is no display: $out"
out=$(ORVANE_BUILD_DIR="$build" "$run" --dry-run --no-simulator) || fail "--dry-run --no-simulator exited with $?"
grep -q "^simulator" <<<"$out" && fail "--no-simulator still lists the simulator: $out"

# The script finds the pump through its own link and port file.
status=0
"$run" --dry-run -- --link elsewhere 2>/dev/null || status=$?
[ "$status" -eq 2 ] || fail "a --link after \"--\" exited with $status, not 2"

# The later of two options wins in the simulator: 7 is no control input, 3 is.
simulator="$build/bin/orvane-pump-simulator"
status=0
timeout 20 "$simulator" --control-input 3 --control-input 7 --hang-up-after 0.001 >/dev/null 2>&1 || status=$?
[ "$status" -eq 2 ] || fail "the simulator took the earlier --control-input (exit $status)"
timeout 20 "$simulator" --control-input 7 --control-input 3 --hang-up-after 0.001 >/dev/null \
  || fail "the simulator did not take the later --control-input (exit $?)"
echo "PASS"
