#!/usr/bin/env bash
# Builds the libraries the browser build links (SDL2, SDL2_ttf, SDL2_image, FreeType,
# SQLite) as WebAssembly from Debian's own source packages, once, into a cache folder:
#   $PURRFLUX_WEB_DEPS (default build/web-deps)/prefix/{include,lib}
# Emscripten's own ports would download their sources from elsewhere; Debian's archive is
# all this build may reach. The sources come through a private apt state in the cache
# folder whose deb-src entries are derived from the machine's own apt source entries, so
# the system's apt configuration is left alone and no mirror is named here.
# The libraries are compiled file by file with emcc, without configure scripts: those run
# hundreds of slow emcc probes, while the fixed lists below build in a couple of minutes on
# two cores. A second run finds the stamp and does nothing.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
cache=${PURRFLUX_WEB_DEPS:-$root/build/web-deps}
mkdir -p "$cache"
cache=$(cd "$cache" && pwd)
prefix=$cache/prefix
jobs=$(nproc 2>/dev/null || echo 2)
# Emscripten's tools look for acorn and friends among Debian's node modules.
export NODE_PATH=${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs

packages=(libsdl2 libsdl2-ttf libsdl2-image freetype sqlite3)
cflags=(-O2 -w)

# ---- the private apt state ----------------------------------------------------------------
apt_dir=$cache/apt
apt_opts=(-o "Dir::Etc::SourceList=/dev/null" -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
          -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache" -o "Debug::NoLocking=1"
          -o "APT::Sandbox::User=$(id -un)")

write_deb_src_entries() {
    mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
    python3 "$root/scripts/web/deb_src_entries.py" > "$apt_dir/sources.list.d/deb-src.sources"
    if ! grep -q '^Types: deb-src' "$apt_dir/sources.list.d/deb-src.sources"; then
        echo "web-deps: no Debian archive entry found among the machine's apt sources" >&2
        exit 1
    fi
}

# The versions apt would fetch now, so a new Debian upload rebuilds the cache.
source_versions() {
    for p in "${packages[@]}"; do
        apt-cache "${apt_opts[@]}" showsrc "$p" 2>/dev/null |
            awk -v p="$p" '$1=="Package:" {ok=($2==p)} ok && $1=="Version:" {print p, $2; exit}'
    done
}

write_deb_src_entries
echo "+ apt-get update (deb-src entries, private state in $apt_dir)"
if ! apt-get "${apt_opts[@]}" update -qq; then
    if [ -f "$cache/stamp" ] && [ -f "$prefix/lib/libSDL2.a" ]; then
        echo "web-deps: Debian's archive cannot be reached; using the libraries in $cache"
        exit 0
    fi
    echo "web-deps: cannot read Debian's source package lists" >&2
    exit 1
fi
stamp_text="$(source_versions)
$(emcc --version | head -1)
$(sha256sum "$0" | cut -d' ' -f1)"
if [ -f "$cache/stamp" ] && [ "$(cat "$cache/stamp")" = "$stamp_text" ] && [ -f "$prefix/lib/libSDL2.a" ]; then
    echo "web-deps: up to date in $cache"
    exit 0
fi
for p in "${packages[@]}"; do
    if ! grep -q "^$p " <<<"$stamp_text"; then
        echo "web-deps: Debian has no source package $p" >&2
        exit 1
    fi
done

start=$(date +%s)
src=$cache/src
obj=$cache/obj
rm -rf "$src" "$obj" "$prefix" "$cache/stamp"
mkdir -p "$src" "$obj" "$prefix/include" "$prefix/lib"
(cd "$src" && apt-get "${apt_opts[@]}" source -qq "${packages[@]}" >/dev/null)
dir_of() { find "$src" -maxdepth 1 -type d -name "$1-[0-9]*" | head -1; }
sdl=$(dir_of libsdl2)
ttf=$(dir_of libsdl2-ttf)
img=$(dir_of libsdl2-image)
ft=$(dir_of freetype)
sq=$(dir_of sqlite3)

# Compiles the listed C files (paths relative to $1) into $obj/$2 in parallel and archives
# them into $prefix/lib/lib$2.a. Extra emcc flags follow the library name.
compile_lib() {
    local base=$1 name=$2
    shift 2
    local out=$obj/$name
    mkdir -p "$out"
    local flags=("${cflags[@]}" "$@")
    printf '%s\n' "${files[@]}" |
        FLAGS="${flags[*]}" BASE="$base" OUT="$out" xargs -P "$jobs" -I{} sh -c \
            'o="$OUT/$(echo "{}" | tr / _).o"; emcc $FLAGS -c "$BASE/{}" -o "$o" || { echo "web-deps: cannot compile {}" >&2; exit 255; }'
    emar rcs "$prefix/lib/lib$name.a" "$out"/*.o
    echo "web-deps: lib$name.a (${#files[@]} files)"
}

# ---- SDL2: its emscripten configuration header, the subsystems the game uses ---------------
cp "$sdl"/include/*.h "$prefix/include/" 2>/dev/null || true
mkdir -p "$prefix/include/SDL2"
mv "$prefix"/include/*.h "$prefix/include/SDL2/"
files=()
for d in . atomic audio audio/emscripten audio/disk audio/dummy cpuinfo dynapi events file \
         filesystem/emscripten haptic haptic/dummy hidapi joystick joystick/emscripten \
         joystick/virtual libm loadso/dlopen locale locale/emscripten misc misc/emscripten \
         power power/emscripten render render/opengles2 render/software sensor sensor/dummy \
         stdlib thread thread/generic timer timer/unix video video/emscripten video/dummy \
         video/yuv2rgb; do
    for f in "$sdl/src/$d"/*.c; do files+=("src/${f#"$sdl/src/"}"); done
done
compile_lib "$sdl" SDL2 -I"$sdl/include"

# ---- FreeType: TrueType faces (and collections) only; no zlib, png, harfbuzz, brotli ------
mkdir -p "$obj/ftconfig"
# No zlib: WOFF faces (the only use) are not among ours.
sed 's|^#define FT_CONFIG_OPTION_USE_ZLIB$|/* no zlib */|' "$ft/include/freetype/config/ftoption.h" \
    > "$obj/ftconfig/ftoption-web.h"
cat > "$obj/ftconfig/ftmodule-web.h" <<'EOF'
FT_USE_MODULE( FT_Module_Class, autofit_module_class )
FT_USE_MODULE( FT_Driver_ClassRec, tt_driver_class )
FT_USE_MODULE( FT_Module_Class, psnames_module_class )
FT_USE_MODULE( FT_Module_Class, sfnt_module_class )
FT_USE_MODULE( FT_Renderer_Class, ft_smooth_renderer_class )
FT_USE_MODULE( FT_Renderer_Class, ft_raster1_renderer_class )
EOF
files=()
for f in ftsystem ftinit ftdebug ftbase ftbbox ftbitmap ftglyph ftstroke ftsynth ftmm; do files+=("src/base/$f.c"); done
files+=(src/autofit/autofit.c src/truetype/truetype.c src/psnames/psnames.c src/sfnt/sfnt.c
        src/smooth/smooth.c src/raster/raster.c)
compile_lib "$ft" freetype -DFT2_BUILD_LIBRARY -I"$ft/include" -I"$obj/ftconfig" \
    '-DFT_CONFIG_MODULES_H=<ftmodule-web.h>' '-DFT_CONFIG_OPTIONS_H=<ftoption-web.h>'
cp -r "$ft/include/freetype" "$ft/include/ft2build.h" "$prefix/include/"
cp "$obj/ftconfig"/*.h "$prefix/include/freetype/config/"

# ---- SDL2_ttf without harfbuzz -------------------------------------------------------------
files=(SDL_ttf.c)
compile_lib "$ttf" SDL2_ttf -DTTF_USE_HARFBUZZ=0 -I"$prefix/include/SDL2" -I"$prefix/include"
cp "$ttf/SDL_ttf.h" "$prefix/include/SDL2/"

# ---- SDL2_image: SVG (nanosvg) and PNG (stb_image to read, miniz to write) -----------------
# Every loader file: those not enabled compile to the stubs IMG.c refers to.
files=()
for f in "$img"/IMG*.c; do [ "$(basename "$f")" = IMG_WIC.c ] || files+=("$(basename "$f")"); done
compile_lib "$img" SDL2_image -DLOAD_PNG -DLOAD_SVG -DUSE_STBIMAGE -DSDL_IMAGE_SAVE_PNG=1 \
    -I"$prefix/include/SDL2"
cp "$img/SDL_image.h" "$prefix/include/SDL2/"

# ---- SQLite: the amalgamation is made on the host, then compiled once ----------------------
mkdir -p "$obj/sqlite-host"
(cd "$obj/sqlite-host" && "$sq/configure" --disable-tcl >/dev/null && make -s sqlite3.c >/dev/null)
cp "$obj/sqlite-host/sqlite3.c" "$src/sqlite3.c"
files=(sqlite3.c)
compile_lib "$src" sqlite3 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_WAL
cp "$obj/sqlite-host/sqlite3.h" "$prefix/include/"

# nlohmann-json is headers only: Debian's copy, as on the desktop.
cp -r /usr/include/nlohmann "$prefix/include/"

rm -rf "$obj" "$src"
printf '%s\n' "$stamp_text" > "$cache/stamp"
echo "web-deps: built in $(( $(date +%s) - start )) s into $prefix"
