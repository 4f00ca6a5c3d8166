#!/bin/sh
# Runs a test program as "nobody" when called as root, who ignores file
# permissions; any other user runs it as itself.
if [ "$(id -u)" = 0 ]; then
  exec setpriv --reuid=nobody --regid=nogroup --clear-groups "$@"
fi
exec "$@"
