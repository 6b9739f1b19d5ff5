#!/usr/bin/env bash
# install_test.sh CMAKE BUILD_DIR: `cmake --install` into a fresh prefix puts the game in the
# application menu with its icon, and the reminder timer and service next to it, naming the
# installed binary; that binary finds its content and answers --deliver-reminders.
set -euo pipefail
cmake=$1
build=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() {
  echo "FAIL: $*"
  exit 1
}

"$cmake" --install "$build" --prefix "$prefix" >/dev/null
for f in bin/purrflux share/applications/purrflux.desktop share/icons/hicolor/scalable/apps/purrflux.svg \
  share/systemd/user/purrflux-reminders.service share/systemd/user/purrflux-reminders.timer \
  share/purrflux/content/lang/English.json; do
  [ -e "$prefix/$f" ] || fail "$f is not installed"
done
grep -qx "Exec=$prefix/bin/purrflux" "$prefix/share/applications/purrflux.desktop" || fail "desktop entry Exec"
grep -qx "Icon=purrflux" "$prefix/share/applications/purrflux.desktop" || fail "desktop entry Icon"
grep -qx "ExecStart=$prefix/bin/purrflux --deliver-reminders" "$prefix/share/systemd/user/purrflux-reminders.service" ||
  fail "service ExecStart"
grep -qx "WantedBy=timers.target" "$prefix/share/systemd/user/purrflux-reminders.timer" || fail "timer install section"
# systemd's own check of the two units (it runs without a user manager given a runtime folder).
if command -v systemd-analyze >/dev/null 2>&1; then
  runtime=$prefix/runtime
  mkdir -m 700 "$runtime"
  units=$prefix/share/systemd/user
  if ! out=$(XDG_RUNTIME_DIR=$runtime systemd-analyze verify --user \
    "$units/purrflux-reminders.timer" "$units/purrflux-reminders.service" 2>&1) || [ -n "$out" ]; then
    fail "systemd-analyze verify: $out"
  fi
fi
if command -v desktop-file-validate >/dev/null 2>&1; then
  desktop-file-validate "$prefix/share/applications/purrflux.desktop"
fi

# Nothing scheduled yet: the installed binary delivers nothing and succeeds.
out=$("$prefix/bin/purrflux" --deliver-reminders --data-dir "$prefix/data")
[ -z "$out" ] || fail "unexpected output: $out"
echo "ok: installed under $prefix"
