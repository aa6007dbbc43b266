#!/usr/bin/env bash
# Runs a command and writes how many seconds it took to the file named first;
# the command's exit status is kept.
set -u
out="$1"
shift
start=$(date +%s)
"$@"
status=$?
mkdir -p "$(dirname "$out")"
echo $(($(date +%s) - start)) >"$out"
exit "$status"
