#!/bin/sh
# Builds and runs every test: a Release build with the print system, the suite under ASan and
# UBSan (the print system once is enough), a fuzz smoke, then the Debian package.
set -e
cd "$(dirname "$0")/.."
export QT_QPA_PLATFORM=offscreen
JOBS=$(nproc)

# The print system: cupsd (unless one runs already) with a cups-pdf queue whose PDFs land in a
# scratch folder, for print_system_tests; queue, folder and our cupsd go again however we exit.
PRINT_QUEUE=korvesta-test
PRINT_OUT=$(mktemp -d)
CUPS_PDF_CONF=/etc/cups/cups-pdf-$PRINT_QUEUE.conf
cupsd_pid=""
stop_print_system() {
  lpadmin -x "$PRINT_QUEUE" 2>/dev/null || true
  if [ -n "$cupsd_pid" ]; then
    kill "$cupsd_pid" 2>/dev/null && wait "$cupsd_pid" 2>/dev/null || true
  fi
  rm -rf "$PRINT_OUT" "$CUPS_PDF_CONF"
}
trap stop_print_system EXIT
trap 'exit 1' INT TERM
skip_reason=""
scheduler_runs() { LC_ALL=C lpstat -r 2>/dev/null | grep -q "scheduler is running"; }
start_print_system() {
  command -v cupsd >/dev/null || { skip_reason="cupsd is missing (see tools/deps.sh)"; return 1; }
  if ! scheduler_runs; then
    cupsd -f >"$PRINT_OUT/cupsd.log" 2>&1 &
    cupsd_pid=$!
    for _ in $(seq 50); do scheduler_runs && break; sleep 0.2; done
    scheduler_runs || { skip_reason="cupsd did not start: $(cat "$PRINT_OUT/cupsd.log" \
      /var/log/cups/error_log 2>/dev/null | tail -3 | tr '\n' ' ')"; return 1; }
  fi
  # cups-pdf reads the instance's own configuration, named after the queue's device URI.
  printf 'Out %s\nAnonDirName %s\n' "$PRINT_OUT" "$PRINT_OUT" >"$CUPS_PDF_CONF" ||
    { skip_reason="cannot write $CUPS_PDF_CONF"; return 1; }
  lpadmin -p "$PRINT_QUEUE" -v "cups-pdf:/$PRINT_QUEUE" \
    -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd -E 2>&1 | grep -v deprecated || true
  lpstat -p "$PRINT_QUEUE" >/dev/null 2>&1 || { skip_reason="lpadmin added no queue"; return 1; }
}
if start_print_system; then
  export KORVESTA_PRINT_QUEUE="$PRINT_QUEUE" KORVESTA_PRINT_OUT="$PRINT_OUT"
else
  export KORVESTA_PRINT_SKIP="$skip_reason"
  echo "*** THE PRINT SYSTEM TEST WILL BE SKIPPED: $skip_reason ***" >&2
fi

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build -j "$JOBS"
ctest --test-dir build --output-on-failure -j "$JOBS"

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKORVESTA_SANITIZE=ON \
  -DKORVESTA_BENCH=OFF -DKORVESTA_TEST_PER_CASE=OFF
cmake --build build-asan -j "$JOBS"
ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp" \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure -j "$JOBS" -E '^print_system_tests$'

# Fuzz smoke: each libFuzzer target from its starting corpus for a short fixed time. New inputs go
# to a scratch directory, findings (crash-*, timeout-*) into build-fuzz.
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKORVESTA_FUZZ=ON -DKORVESTA_GUI=OFF -DKORVESTA_BENCH=OFF
cmake --build build-fuzz -j "$JOBS" --target convert_fuzzer job_fuzzer mesh_fuzzer \
  project_fuzzer
for target in convert_fuzzer job_fuzzer mesh_fuzzer project_fuzzer; do
  scratch=$(mktemp -d)
  build-fuzz/bin/$target -max_total_time=20 -timeout=10 -print_final_stats=1 \
    -artifact_prefix=build-fuzz/ "$scratch" "fuzz/corpus/$target" || { rm -rf "$scratch"; exit 1; }
  rm -rf "$scratch"
done

# The Debian package: built from the Release build, installed, tried and removed again.
tools/package_test.sh build
