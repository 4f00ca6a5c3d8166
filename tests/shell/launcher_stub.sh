#!/bin/sh
# Stands in for the game behind the menu launcher under test: writes the
# folder it was started in and its arguments, one a line, to $LAUNCHER_LOG.
{
  pwd -P
  for argument in "$@"; do printf '%s\n' "$argument"; done
} >"$LAUNCHER_LOG"
