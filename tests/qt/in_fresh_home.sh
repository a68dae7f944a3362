#!/bin/sh
# Runs the command given as a user's desktop session runs a program: in a
# home folder of its own, with a session bus of its own (through which the
# desktop's settings reach that folder). Fails, naming them, where anything
# was left in the user's settings or data folders; a cache is neither.
home=$(mktemp -d) || exit 1
unset XDG_CONFIG_HOME XDG_DATA_HOME
HOME=$home dbus-run-session -- "$@"
rc=$?
left=$(find "$home/.config" "$home/.local" 2>/dev/null)
rm -rf "$home"
if [ -n "$left" ]; then
  printf 'Left in the user'"'"'s settings:\n%s\n' "$left"
  exit 1
fi
exit $rc
