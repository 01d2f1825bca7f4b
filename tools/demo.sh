# ./run demo: builds Setvora.exe, lays out a demo simulator installation and a
# demo add-on in a Wine prefix of its own ($BUILD/demo), and starts the tool.
# With a display the tool simply runs there. Without one, Xvfb is started, the
# window is photographed once it has settled, and the picture's path printed.
# SETVORA_DEMO_DPI sets the prefix's dots per inch (default 96).
# Sourced by ./run: uses its build_cross, wine_environment, start_xvfb,
# start_wine_server, WINE and CLEANUP.

DEMO_DIR=$BUILD/demo
DEMO_DPI=${SETVORA_DEMO_DPI:-96}
DEMO_SIM='C:\Program Files\Lockheed Martin\Prepar3D v4'
DEMO_ADDON='C:\Addons\Norvanta Brevaldt Halvesk'

demo_path() {  # <windows path> -> the Linux path inside the prefix
    local path=${1#C:\\}
    printf '%s/drive_c/%s' "$WINEPREFIX" "${path//\\//}"
}

demo_file() {  # <windows path> [content]: a file with CRLF line ends
    local target
    target=$(demo_path "$1")
    mkdir -p "$(dirname "$target")"
    printf '%s' "${2:-demo}" | sed 's/$/\r/' >"$target"
}

demo_simulator() {
    local simulator=$BUILD/cross/tools/simulator/Prepar3d.EXE
    mkdir -p "$(demo_path "$DEMO_SIM\\Scenery\\World\\Scenery")"
    if [ -f "$simulator" ]; then
        cp -f "$simulator" "$(demo_path "$DEMO_SIM\\Prepar3d.EXE")"
    else
        demo_file "$DEMO_SIM\\Prepar3d.EXE" "placeholder until the stand-in simulator is built"
    fi
    "$WINE" reg add 'HKLM\SOFTWARE\Lockheed Martin\Prepar3D v4' /v SetupPath /t REG_SZ /d "$DEMO_SIM\\" /f >/dev/null 2>&1
    demo_file 'C:\ProgramData\Lockheed Martin\Prepar3D V4\Add-ons.cfg' "[Package.0]
PATH=$DEMO_ADDON
TITLE=Norvanta-Brevaldt Halvesk
ACTIVE=TRUE
REQUIRED=FALSE"
}

demo_addon() {
    local name
    rm -rf "$(demo_path "$DEMO_ADDON")"
    mkdir -p "$(demo_path "$DEMO_ADDON")"
    cp -f "$BUILD/cross/src/Setvora.exe" "$(demo_path "$DEMO_ADDON\\Setvora.exe")"
    # The nine option files: general aviation switched off, the landclass file active.
    for name in Trelkon-XKTB-FLIB.bgl Trelkon-XKTB-VOR.bgl Trelkon-XKTB-ZUF.bgl XKTB_OBJ-Stat-AC.bgl \
        XKTB_OBJ-Stat-GA.off XKTB_OBJ-Cars.bgl XKTB_EFF-Apronlights.bgl XKTB_DYN-Apron.bgl \
        XKTB_CVX-LANDCLASS.bgl XKTB_GRASS.bgl XKTB_GRASS-Orbx.off XKTB_TREES.bgl XKTB_TREES-Orbx.off; do
        demo_file "$DEMO_ADDON\\SCENERY\\$name"
    done
    for name in AFX_XKTB_NBHALT.BGL AFX_XKTB_RWYALT.BGL; do demo_file "$DEMO_ADDON\\ALT\\$name"; done
    demo_file "$DEMO_ADDON\\Product.cfg" "[Installer]
Version=110
ManualName=Manual_XKTB.txt
ProductPage="
    demo_file "$DEMO_ADDON\\Manual_XKTB.txt" "Norvanta Brevaldt Halvesk (XKTB): a short manual for the demo."
}

demo_prefix() {
    wine_environment demo
    mkdir -p "$WINEPREFIX"
    start_wine_server
    "$WINE" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$DEMO_DPI" /f >/dev/null 2>&1
    # The DPI is read when the server starts.
    "$WINESERVER" -k >/dev/null 2>&1 || true
    "$WINESERVER" -w
    "$WINESERVER" -p
    "$WINE" wineboot >/dev/null 2>&1 || true
}

demo_window_id() {  # polls for the tool's window; its X id on stdout
    local id
    for _ in $(seq 1 600); do
        id=$(xdotool search --name '^Setvora for ' 2>/dev/null | head -n 1)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    return 1
}

demo_screenshot() {  # <X window id> <output>: once two pictures in a row agree
    local geometry previous="" current WINDOW X Y WIDTH HEIGHT SCREEN
    eval "$(xdotool getwindowgeometry --shell "$1")"
    geometry="${WIDTH}x${HEIGHT}+${X}+${Y}"
    for _ in $(seq 1 100); do
        import -display "$DISPLAY" -window root -crop "$geometry" +repage "$2"
        current=$(md5sum <"$2")
        [ "$current" = "$previous" ] && return 0
        previous=$current
        sleep 0.2
    done
}

demo_main() {
    build_cross
    local headless=false
    if [ -z "${DISPLAY:-}" ]; then
        headless=true
        start_xvfb
    fi
    demo_prefix
    demo_simulator
    demo_addon
    local exe="$DEMO_ADDON\\Setvora.exe"
    if [ "$headless" = false ]; then
        "$WINE" "$exe"
        return
    fi
    "$WINE" "$exe" >"$DEMO_DIR/setvora.log" 2>&1 &
    local id
    id=$(demo_window_id) || { echo "the tool's window did not appear" >&2; return 1; }
    demo_screenshot "$id" "$DEMO_DIR/screenshot-${DEMO_DPI}dpi.png"
    echo "screenshot: $DEMO_DIR/screenshot-${DEMO_DPI}dpi.png"
}

demo_main
