#!/usr/bin/env bash
# Runs on the private session bus of deliver_test.sh, with a display for the daemon.
set -euo pipefail
bin=$1
data=$2
fail() {
  echo "FAIL: $*"
  exit 1
}

dunst -config /dev/null >/dev/null 2>&1 &
daemon=$!
trap 'kill $daemon 2>/dev/null || true' EXIT
for _ in $(seq 50); do
  dunstctl is-paused >/dev/null 2>&1 && break
  sleep 0.1
done
dunstctl is-paused >/dev/null 2>&1 || fail "dunst did not come up on the session bus"

shown() { echo $(($(dunstctl count displayed) + $(dunstctl count history) + $(dunstctl count waiting))); }

# The reminder due one day after the start, whichever pattern the seed drew.
title=$(grep -A1 '"fireTime": "2024-05-02T12:00:00"' "$data/Reminders.json" | sed -n 's/.*"title": "\(.*\)",/\1/p')
[ -n "$title" ] || fail "no reminder scheduled for 2024-05-02T12:00:00"

out=$("$bin" --deliver-reminders --data-dir "$data" --clock 2024-05-02T11:59:59)
[ -z "$out" ] || fail "delivered before its time: $out"
[ "$(shown)" -eq 0 ] || fail "the server got a notification before its time"

out=$("$bin" --deliver-reminders --data-dir "$data" --clock 2024-05-02T12:00:00)
echo "$out"
case $out in *"\"$title\""*) ;; *) fail "expected \"$title\" to be delivered, got: $out" ;; esac
for _ in $(seq 20); do
  [ "$(shown)" -ge 1 ] && break
  sleep 0.1
done
[ "$(shown)" -eq 1 ] || fail "the server holds $(shown) notifications, expected 1"
dunstctl close-all
sleep 0.2
dunstctl history | grep -qF "$title" || fail "the server's history does not hold \"$title\""
[ "$(grep -c '"delivered": true' "$data/Reminders.json")" -eq 1 ] || fail "expected one reminder marked delivered"

out=$("$bin" --deliver-reminders --data-dir "$data" --clock 2024-05-02T18:00:00)
[ -z "$out" ] || fail "delivered again: $out"
[ "$(shown)" -eq 1 ] || fail "the server got the reminder twice"
echo "ok: \"$title\" delivered once, on time"
