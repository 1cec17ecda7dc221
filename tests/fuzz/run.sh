#!/usr/bin/env bash
# Runs fuzz targets over their corpus: run.sh BUILD_DIR SECONDS [TARGET...] (default: all).
# New inputs go to BUILD_DIR/work/<target> (never into the corpus in the tree); a crash is
# written to BUILD_DIR/crashes/<target>/ and fails the run. Add a fixed crash to
# tests/fuzz/corpus/<target>/ so that every later run tries it again.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="$1"; seconds="$2"; shift 2
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for f in "$here"/targets/fuzz_*.cpp; do n="$(basename "$f" .cpp)"; targets+=("${n#fuzz_}"); done
fi
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:${ASAN_OPTIONS:-}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:${UBSAN_OPTIONS:-}"
status=0
for t in "${targets[@]}"; do
  bin="$build/fuzz_$t"
  [ -x "$bin" ] || { echo "fuzz: $bin is not built" >&2; exit 1; }
  mkdir -p "$build/work/$t" "$build/crashes/$t"
  echo "fuzz: $t for ${seconds}s"
  if ! "$bin" -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
      -artifact_prefix="$build/crashes/$t/" "$build/work/$t" "$here/corpus/$t" 2>&1 | tail -n 25; then
    echo "fuzz: $t FAILED (see $build/crashes/$t/)" >&2
    status=1
  fi
done
exit $status
