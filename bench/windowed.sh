#!/bin/sh
# Runs a command as on a desktop where a screen reader may listen: on an X
# server of its own (Xvfb), with a session bus whose accessibility bus is
# already up (as a desktop starts it), and Qt's accessibility bridge on.
#   bench/windowed.sh COMMAND [ARGUMENT...]
exec xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24" \
  dbus-run-session -- sh -c '
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null &&
    QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 exec "$@"' sh "$@"
