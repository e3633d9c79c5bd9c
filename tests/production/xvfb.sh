#!/usr/bin/env bash
# Runs a test program in a real window: an X server of its own (Xvfb, one screen of 1024x768 or
# of DESOSSA_XVFB_TELA, display number chosen by the server itself, so several runs never
# collide) and Qt's xcb platform. Exit status 77 (skipped) only when the machine has no Xvfb.
#   [DESOSSA_XVFB_TELA=800x600] xvfb.sh PROGRAM [ARGS...]
set -euo pipefail
if ! command -v Xvfb >/dev/null 2>&1; then
  echo "Xvfb is not installed: the real-window test is skipped"
  exit 77
fi
dir=$(mktemp -d "${TMPDIR:-/tmp}/desossa-xvfb.XXXXXX")
xvfb=
cleanup() {
  if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; fi
  rm -rf "$dir"
}
trap cleanup EXIT
Xvfb -displayfd 3 -screen 0 "${DESOSSA_XVFB_TELA:-1024x768}x24" -nolisten tcp 3>"$dir/display" 2>"$dir/xvfb.log" &
xvfb=$!
# The server writes its display number once it accepts clients (a minute at most on a busy machine).
for _ in $(seq 1 600); do
  [ -s "$dir/display" ] && break
  if ! kill -0 "$xvfb" 2>/dev/null; then
    echo "Xvfb did not start:" >&2
    cat "$dir/xvfb.log" >&2
    exit 1
  fi
  sleep 0.1
done
if [ ! -s "$dir/display" ]; then
  echo "Xvfb gave no display within a minute" >&2
  exit 1
fi
export DISPLAY=":$(head -n1 "$dir/display")" QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY
"$@"
