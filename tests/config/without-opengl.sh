#!/bin/sh
# Runs a command on a private X screen without OpenGL (no GLX extension), where Wine has no
# Direct3D 9 adapter: what a system without Direct3D 9 shows a renderer library.
fifo=$(mktemp -u)
mkfifo "$fifo" || exit 1
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -extension GLX 3>"$fifo" >/dev/null 2>&1 &
server=$!
read -r display <"$fifo"
rm -f "$fifo"
if [ -z "$display" ]; then
  echo "no X server without OpenGL" >&2
  exit 1
fi
DISPLAY=":$display" RENDERER_WITHOUT_DIRECT3D9=1 "$@"
status=$?
kill "$server"
exit $status
