#!/usr/bin/env bash
# Checks that a program ignores SIGXFSZ from its start, so that a save cut off
# by the file-size limit fails with an error the program reports instead of
# ending it (and leaving a temporary file behind).
#
#   tests/app/e2e/ignores-sigxfsz.sh PROGRAM
#
# The program runs offscreen with an empty home; the kernel lists the signals
# a process ignores as a hexadecimal mask ("SigIgn") in /proc/PID/status.
set -euo pipefail
program=$1
home=$(mktemp -d)
pid=""
cleanup() {
  if [[ -n $pid ]]; then
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  fi
  rm -rf "$home"
}
trap cleanup EXIT

HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share XDG_RUNTIME_DIR=$home \
  QT_QPA_PLATFORM=offscreen "$program" >/dev/null 2>&1 &
pid=$!
signal=$(kill -l XFSZ)
mask=""
for _ in $(seq 200); do
  mask=$(awk '/^SigIgn:/ {print $2}' "/proc/$pid/status" 2>/dev/null || true)
  if [[ -n $mask ]] && (((16#$mask >> (signal - 1)) & 1)); then
    echo "$(basename "$program") ignores SIGXFSZ"
    exit 0
  fi
  sleep 0.05
done
echo "$(basename "$program") does not ignore SIGXFSZ (SigIgn: ${mask:-unknown})" >&2
exit 1
