#!/usr/bin/env bash
# What takes too long for every change, under the sanitizers: the tests with "Long" in their name, the monkey and the
# fuzz targets. Usage: scripts/soak.sh [MONKEY RUNS] [SECONDS PER FUZZ TARGET]
source "$(dirname "$0")/setup.sh"

monkey_runs=${1:-16}
fuzz_seconds=${2:-60}

install_packages
build sanitize
run_tests sanitize --tests-regex Long --no-tests=ignore
seq "$monkey_runs" |
    xargs -t -P "${ZARVO_JOBS:-$(nproc)}" -n 1 build/sanitize/bin/zarvo-probe monkey --frames 36000 --seed

build fuzz fuzzers
for fuzzer in build/fuzz/bin/fuzz-*; do
    corpus=build/fuzz/corpus/$(basename "$fuzzer")
    mkdir -p "$corpus"
    "$fuzzer" -max_total_time="$fuzz_seconds" -artifact_prefix=build/fuzz/ "$corpus"
done
