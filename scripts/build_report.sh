#!/usr/bin/env bash
# Where a whole `make test` stands against its budget: the disk each build
# folder takes, its biggest files, and the seconds its build and its tests
# took (as scripts/timed.sh wrote them).
set -u
budget_minutes=30
budget_gb=6

seconds() {
  if [ -f "$1" ]; then cat "$1"; else echo 0; fi
}

minutes() {
  printf '%d:%02d' $(($1 / 60)) $(($1 % 60))
}

total_kb=0
total_s=0
echo "== build budget =="
for dir in "$@"; do
  [ -d "$dir" ] || continue
  kb=$(du -sk "$dir" | cut -f1)
  build_s=$(seconds "$dir/.time-build")
  tests_s=$(seconds "$dir/.time-tests")
  total_kb=$((total_kb + kb))
  total_s=$((total_s + build_s + tests_s))
  printf '%-12s %6d MB  build %s  tests %s\n' "$dir" $((kb / 1024)) "$(minutes "$build_s")" \
    "$(minutes "$tests_s")"
  for f in tests/hog_tests bench/hog_bench src/app/hog; do
    [ -f "$dir/$f" ] && printf '  %-36s %6d MB\n' "$f" $(($(du -k "$dir/$f" | cut -f1) / 1024))
  done
  while IFS= read -r lib; do
    printf '  %-36s %6d MB\n' "${lib#"$dir"/}" $(($(du -k "$lib" | cut -f1) / 1024))
  done < <(find "$dir/src" -name 'libhog_*' -type f 2>/dev/null | sort)
done
# The whole run, where `make test` timed it: the parts overlap.
run_file="${1:-}/.time-run"
[ -n "${1:-}" ] && [ -f "$run_file" ] && total_s=$(seconds "$run_file")
printf 'total        %6d MB of %d GB, %s of %d minutes (on %s cores)\n' $((total_kb / 1024)) \
  "$budget_gb" "$(minutes "$total_s")" "$budget_minutes" "$(nproc)"
