# A private X server when there is no display. Sourced after common.sh.

XVFB_PID=

# start_display: starts the private X server unless there is a display already, and exports
# DISPLAY; stop_display ends only the server started here.
start_display() {
  [ -n "${DISPLAY:-}" ] && return 0
  local fifo display
  fifo=$(mktemp -u)
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
  XVFB_PID=$!
  read -r display <"$fifo"
  rm -f "$fifo"
  export DISPLAY=":$display"
  log "private X server on $DISPLAY"
}

stop_display() {
  if [ -n "$XVFB_PID" ]; then
    kill "$XVFB_PID" 2>/dev/null || true
    XVFB_PID=
    unset DISPLAY
  fi
}
