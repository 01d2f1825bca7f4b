# ./run bench: builds Setvora.exe and the benchmark programs in release mode in
# a tree of their own ($BUILD/bench-cross, with its own Wine prefix) and runs
# each benchmark there. Every figure is a ratio against a baseline measured in
# the same run, interleaved, with its median and spread; nothing is asserted.
# SETVORA_BENCH_RUNS sets the measured pairs per figure (default 15).
# Sourced by ./run: uses its wine_environment, start_xvfb, start_wine_server,
# log, ROOT, BUILD, JOBS and WINE.

BENCH_TREE=bench-cross
BENCH_RUNS=${SETVORA_BENCH_RUNS:-15}

bench_build() {
    local tree=$BUILD/$BENCH_TREE
    if [ ! -f "$tree/build.ninja" ]; then
        cmake -S "$ROOT" -B "$tree" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSETVORA_BENCH=ON \
            -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/mingw-w64-x86_64.cmake" >/dev/null
    fi
    # Only the program and the benchmarks: the tests are not part of this tree's job.
    cmake --build "$tree" -j "$JOBS" --target setvora_bench
}

bench_run() {  # <title> <program> : its output with Windows line ends made plain
    log "$1"
    "$WINE" "$BUILD/$BENCH_TREE/bench/$2.exe" "$BENCH_RUNS" | tr -d '\r'
}

bench_kib() {  # <bytes>
    echo $((($1 + 512) / 1024))
}

# The exe as built, without its symbols, and its resource section (the
# pictures with the icon, manifest and version), beside the baseline program.
bench_sizes() {
    local tree=$BUILD/$BENCH_TREE
    local exe=$tree/src/Setvora.exe
    local stripped=$tree/Setvora-stripped.exe
    x86_64-w64-mingw32-strip -o "$stripped" "$exe"
    local resources
    resources=$(x86_64-w64-mingw32-objdump -h "$exe" | awk '$2 == ".rsrc" { print $3 }')
    log "size"
    printf 'Size of Setvora.exe (release)\n'
    printf '  %-46s %6d KiB\n' "as built, pictures included" "$(bench_kib "$(stat -c %s "$exe")")" \
        "without symbols (stripped copy)" "$(bench_kib "$(stat -c %s "$stripped")")" \
        "of which resources: pictures, icon, manifest" "$(bench_kib $((16#$resources)))" \
        "baseline window program, as built" "$(bench_kib "$(stat -c %s "$tree/bench/setvora_bench_window.exe")")"
}

bench_main() {
    log "building the release tree $BUILD/$BENCH_TREE"
    bench_build
    wine_environment "$BENCH_TREE"
    start_xvfb
    start_wine_server
    bench_sizes
    bench_run "start-up" setvora_bench_startup
    bench_run "add-on list" setvora_bench_addon_list
    bench_run "Save + Exit" setvora_bench_save_exit
}

bench_main
