#!/usr/bin/env bash
# The module exports its entry alone, and on Windows needs only what every Windows has.
set -euo pipefail
module=$1 objdump=$2

expect() {
  [[ $2 == "$3" ]] || { echo "$1: expected '$3', found '$2'"; exit 1; }
}

if [[ $module == *.8bf ]]; then
  headers=$("$objdump" -p "$module")
  exports=$(sed -n '/^\[Ordinal\/Name Pointer\] Table/,/^$/p' <<<"$headers" | awk '/^\t\[/ { print $NF }')
  imports=$(awk '/DLL Name:/ { print $NF }' <<<"$headers" | LC_ALL=C sort -u | xargs)
  expect imports "$imports" "KERNEL32.dll msvcrt.dll"
else
  exports=$("$objdump" -T "$module" | awk '/^0/ && !/\*UND\*/ { print $NF }')
fi
expect exports "$exports" PluginMain
