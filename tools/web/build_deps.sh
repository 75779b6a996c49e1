#!/usr/bin/env bash
# Builds the libraries of the web version with Emscripten into PREFIX (include/, lib/ and
# their CMake and pkg-config files), from Debian's own sources and headers: SDL2 and SQLite
# from their source packages (`apt-get source`), stb's implementations compiled from
# Debian's headers (Debian's libstb is native), nlohmann-json as headers. Each library is
# built once: a second run finds it in PREFIX and does nothing.
#
# tools/web/build_deps.sh PREFIX
set -euo pipefail
prefix=$(realpath -m "$1")
sources=$prefix/sources
mkdir -p "$prefix/include" "$prefix/lib/pkgconfig" "$sources"
jobs=${JOBS:-$(nproc)}

# Unpacks Debian's source package NAME into sources/ once; prints its folder.
debian_source() {
    local folder
    folder=$(find "$sources" -mindepth 1 -maxdepth 1 -type d -name "$1-*" | head -n 1)
    if [ -z "$folder" ]; then
        (cd "$sources" && apt-get source -qq "$1" >/dev/null 2>&1) || {
            echo "web: apt-get source $1 failed (is there a deb-src entry? tools/setup.sh web adds one)" >&2
            exit 1
        }
        folder=$(find "$sources" -mindepth 1 -maxdepth 1 -type d -name "$1-*" | head -n 1)
    fi
    echo "$folder"
}

if [ ! -f "$prefix/lib/libSDL2.a" ]; then
    echo "web: building SDL2 with Emscripten (a few minutes, once)" >&2
    sdl=$(debian_source libsdl2)
    emcmake cmake -S "$sdl" -B "$sources/sdl2-build" -DCMAKE_BUILD_TYPE=Release \
        -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DCMAKE_INSTALL_PREFIX="$prefix" >/dev/null
    cmake --build "$sources/sdl2-build" -j "$jobs" >/dev/null
    cmake --install "$sources/sdl2-build" >/dev/null
fi

if [ ! -f "$prefix/lib/libsqlite3.a" ]; then
    echo "web: building SQLite with Emscripten" >&2
    sqlite=$(debian_source sqlite3)
    # The amalgamation is generated natively (with tclsh), then compiled for the web.
    if [ ! -f "$sqlite/sqlite3.c" ]; then
        (cd "$sqlite" && ./configure >/dev/null && make -j "$jobs" sqlite3.c >/dev/null)
    fi
    # One thread and no extensions to load; the file system is Emscripten's.
    emcc -O2 -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DEFAULT_MEMSTATUS=0 \
        -c "$sqlite/sqlite3.c" -o "$sources/sqlite3.o"
    cp "$sqlite/sqlite3.h" "$prefix/include/"
    emar rcs "$prefix/lib/libsqlite3.a" "$sources/sqlite3.o"
fi

if [ ! -f "$prefix/lib/libstb.a" ]; then
    echo "web: building stb with Emscripten" >&2
    mkdir -p "$prefix/include/stb"
    cp /usr/include/stb/stb_image.h /usr/include/stb/stb_image_write.h \
        /usr/include/stb/stb_vorbis.h "$prefix/include/stb/"
    cat >"$sources/stb.c" <<'EOF'
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
#include <stb/stb_vorbis.h>
EOF
    emcc -O2 -I"$prefix/include" -c "$sources/stb.c" -o "$sources/stb.o"
    emar rcs "$prefix/lib/libstb.a" "$sources/stb.o"
    cat >"$prefix/lib/pkgconfig/stb.pc" <<EOF
prefix=$prefix
Name: stb
Description: stb's image and audio decoders, built for the web
Version: 0.0
Libs: -L\${prefix}/lib -lstb
Cflags: -I\${prefix}/include -I\${prefix}/include/stb
EOF
fi

if [ ! -d "$prefix/include/nlohmann" ]; then
    cp -r /usr/include/nlohmann "$prefix/include/"
    # Debian's CMake files find the headers relative to themselves.
    mkdir -p "$prefix/share/cmake"
    cp -r /usr/share/cmake/nlohmann_json "$prefix/share/cmake/"
fi
