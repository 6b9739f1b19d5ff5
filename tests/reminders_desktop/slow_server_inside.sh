#!/usr/bin/env bash
# slow_server_inside.sh PURRFLUX DATA: on a private session bus, with a notification server
# that does not answer (stopped), a delivery waits for it without holding the schedule, so
# a game started meanwhile does not wait for the delivery; the reminders the game schedules
# anew are not marked delivered by the delivery that began before them.
set -euo pipefail
bin=$1
data=$2
fail() {
  echo "FAIL: $*"
  exit 1
}

printf 'frames 1\n' >"$data.script"
"$bin" --headless --data-dir "$data" --clock 2024-05-01T12:00:00 --seed 7 --lang English \
  --script "$data.script" >/dev/null

dunst -config /dev/null >/dev/null 2>&1 &
daemon=$!
deliverer=
server=
trap 'kill -CONT ${server:-$daemon} 2>/dev/null || true; kill $daemon ${deliverer:-} 2>/dev/null || true' EXIT
for _ in $(seq 50); do
  dunstctl is-paused >/dev/null 2>&1 && break
  sleep 0.1
done
dunstctl is-paused >/dev/null 2>&1 || fail "dunst did not come up on the session bus"
# The process that answers for notifications on this bus (the bus may have started its own).
server=$(dbus-send --session --print-reply=literal --dest=org.freedesktop.DBus /org/freedesktop/DBus \
  org.freedesktop.DBus.GetConnectionUnixProcessID string:org.freedesktop.Notifications | awk '{print $2}')
[ -n "$server" ] || fail "no process answers for notifications"
kill -STOP "$server"

# Every reminder is due; the first one waits for the stopped server.
"$bin" --deliver-reminders --data-dir "$data" --clock 2024-06-01T00:00:00 >"$data.out" 2>&1 &
deliverer=$!
sleep 1
kill -0 $deliverer 2>/dev/null || fail "the delivery did not wait for the server: $(cat "$data.out")"
flock -n "$data/Reminders.json.lock" true || fail "the delivery holds the schedule while the server is silent"

# A start meanwhile schedules its reminders and ends while the delivery still waits.
timeout 60 "$bin" --headless --data-dir "$data" --clock 2024-06-01T00:00:00 --seed 8 --lang English \
  --script "$data.script" >/dev/null || fail "the start did not end by itself (status $?)"
kill -0 $deliverer 2>/dev/null || fail "the start waited for the delivery to end"

kill -CONT "$server"
status=0
wait $deliverer || status=$?
deliverer=
[ "$status" -eq 0 ] || fail "the delivery ended with status $status: $(cat "$data.out")"
grep -q 'delivered reminder' "$data.out" || fail "nothing was delivered: $(cat "$data.out")"
[ "$(grep -c '"id": 1000' "$data/Reminders.json")" -eq 5 ] || fail "the start's five reminders are not all there"
if grep -q '"delivered": true' "$data/Reminders.json"; then
  fail "a reminder the start scheduled anew was marked delivered"
fi
echo "ok: a silent notification server held neither the schedule nor the start"
