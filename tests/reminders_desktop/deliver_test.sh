#!/usr/bin/env bash
# deliver_test.sh PURRFLUX: a run at a set clock schedules the reminders; a notification
# server on a private session bus then receives the one that falls due, once, and none early;
# and a server that does not answer keeps neither the schedule nor a start waiting.
set -euo pipefail
bin=$1
here=$(cd "$(dirname "$0")" && pwd)

for tool in xvfb-run dbus-run-session dunst dunstctl; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "skipped: $tool is not installed (bash scripts/setup.sh installs it)"
    exit 77
  fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
data=$work/data

printf 'wait 0.1\n' >"$work/script.txt"
"$bin" --headless --data-dir "$data" --clock 2024-05-01T12:00:00 --seed 7 --lang English \
  --script "$work/script.txt" >/dev/null

# Without any notification server the reminders are not lost: they wait for the next run.
status=0
env -u DISPLAY -u WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus" \
  "$bin" --deliver-reminders --data-dir "$data" --clock 2024-06-01T00:00:00 2>"$work/err.txt" || status=$?
if [ "$status" -ne 1 ] || ! grep -q "cannot show reminder" "$work/err.txt"; then
  echo "FAIL: without a notification server expected status 1 and a message, got $status:"
  cat "$work/err.txt"
  exit 1
fi
if grep -q '"delivered": true' "$data/Reminders.json"; then
  echo "FAIL: a reminder was marked delivered though no server showed it"
  exit 1
fi

xvfb-run -a dbus-run-session -- bash "$here/deliver_inside.sh" "$bin" "$data"
mkdir "$work/slow"
xvfb-run -a dbus-run-session -- bash "$here/slow_server_inside.sh" "$bin" "$work/slow"
