#!/usr/bin/env bash
# Runs every harness for SECONDS each (default 600) on a growing corpus
# kept in build-fuzz/corpus-<name>, and prints each one's execution count.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
./test --fuzz >/dev/null
for bin in textlist linelist rtf wildcard script; do
  work=build-fuzz/corpus-$bin
  mkdir -p "$work"
  dict=()
  [ -f fuzz/$bin.dict ] && dict=(-dict=fuzz/$bin.dict)
  build-fuzz/bin/$bin "${dict[@]}" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 "$work" fuzz/corpus/$bin 2>&1 | grep -E 'stat::number_of_executed_units|ERROR|crash-' |
    sed "s/^/$bin: /"
done
