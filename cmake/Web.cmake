# The browser build (preset "web", made by scripts/web.sh): the game as WebAssembly in
# build/web/site/, a folder any static web server can serve.
#
# The libraries come from scripts/web-deps.sh, built from Debian's source packages;
# Emscripten's own ports would download theirs from elsewhere.
if(DEFINED ENV{PURRFLUX_WEB_DEPS})
  set(_web_deps_default "$ENV{PURRFLUX_WEB_DEPS}")
else()
  set(_web_deps_default "${CMAKE_SOURCE_DIR}/build/web-deps")
endif()
set(PURRFLUX_WEB_DEPS "${_web_deps_default}" CACHE PATH "Cache folder of scripts/web-deps.sh")
set(_web_prefix "${PURRFLUX_WEB_DEPS}/prefix")
if(NOT EXISTS "${_web_prefix}/lib/libSDL2.a")
  message(FATAL_ERROR "No WebAssembly libraries in ${_web_prefix}: run scripts/web.sh "
                      "(or scripts/web-deps.sh) first")
endif()

# Each layer links only what it uses, as on the desktop: the SDL backend the SDL libraries
# (and only it sees their headers), the game SQLite, everything the JSON headers.
add_library(purrflux_web_headers INTERFACE)
target_include_directories(purrflux_web_headers SYSTEM INTERFACE "${_web_prefix}/include")
add_library(purrflux_web_sdl INTERFACE)
target_include_directories(purrflux_web_sdl SYSTEM INTERFACE "${_web_prefix}/include/SDL2")
target_link_libraries(purrflux_web_sdl INTERFACE
    "${_web_prefix}/lib/libSDL2_ttf.a" "${_web_prefix}/lib/libSDL2_image.a"
    "${_web_prefix}/lib/libfreetype.a" "${_web_prefix}/lib/libSDL2.a" purrflux_web_headers)
add_library(purrflux_web_sqlite INTERFACE)
target_link_libraries(purrflux_web_sqlite INTERFACE "${_web_prefix}/lib/libsqlite3.a" purrflux_web_headers)
set(PURRFLUX_JSON_LIBS purrflux_web_headers)
set(PURRFLUX_SDL_LIBS purrflux_web_sdl)
set(PURRFLUX_SQLITE_LIBS purrflux_web_sqlite)
set(PURRFLUX_NOTIFY_LIBS "")

set(PURRFLUX_WEB_DIR "${CMAKE_SOURCE_DIR}/src/platform/web")
# The game catches its own errors (bad content, a damaged save): C++ exceptions on. The
# compat folder fills what the browser's C and C++ libraries lack.
add_compile_options(-fexceptions
    "SHELL:-include ${PURRFLUX_WEB_DIR}/compat/WebCompat.h")
include_directories(BEFORE SYSTEM "${PURRFLUX_WEB_DIR}/compat")
add_link_options(-fexceptions)

# Where the fonts come from on this machine (Debian's font packages, as on the desktop).
set(PURRFLUX_FONT_LATIN "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf" CACHE FILEPATH "")
set(PURRFLUX_FONT_LATIN_BOLD "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf" CACHE FILEPATH "")
set(PURRFLUX_FONT_CJK "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc" CACHE FILEPATH "")

# Makes `target` the page's program: build/web/site/ with index.html, purrflux.js,
# purrflux.wasm, purrflux.data (content and the Latin fonts, preloaded) and the CJK face,
# which the game fetches only when it shows a CJK text.
function(PurrfluxWebSite target)
  set(site "${CMAKE_BINARY_DIR}/site")
  file(GLOB_RECURSE content CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/content/*")
  set(page_js "${PURRFLUX_WEB_DIR}/Page.pre.js")
  set(page_lib "${PURRFLUX_WEB_DIR}/Page.lib.js")
  set(hand_over_lib "${PURRFLUX_WEB_DIR}/SaveHandOver.lib.js")
  set_target_properties(${target} PROPERTIES
      RUNTIME_OUTPUT_DIRECTORY "${site}"
      SUFFIX ".js"
      LINK_DEPENDS "${page_js};${page_lib};${hand_over_lib};${content};${PURRFLUX_FONT_LATIN};${PURRFLUX_FONT_LATIN_BOLD}")
  target_link_options(${target} PRIVATE
      -sALLOW_MEMORY_GROWTH=1
      -sENVIRONMENT=web
      -sEXPORTED_RUNTIME_METHODS=ccall,FS
      -lidbfs.js
      "SHELL:--js-library ${page_lib}"
      "SHELL:--js-library ${hand_over_lib}"
      "SHELL:--pre-js ${page_js}"
      "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/content@/content"
      "SHELL:--preload-file ${PURRFLUX_FONT_LATIN}@/fonts/DejaVuSans.ttf"
      "SHELL:--preload-file ${PURRFLUX_FONT_LATIN_BOLD}@/fonts/DejaVuSans-Bold.ttf")
  add_custom_command(TARGET ${target} POST_BUILD
      COMMAND ${CMAKE_COMMAND} -E copy_if_different "${PURRFLUX_WEB_DIR}/index.html" "${site}/index.html"
      COMMAND ${CMAKE_COMMAND} -E copy_if_different "${PURRFLUX_FONT_CJK}" "${site}/wqy-microhei.ttc"
      COMMAND ${CMAKE_COMMAND} -E copy_if_different "${CMAKE_SOURCE_DIR}/content/pictures/cat_01_portrait.svg"
              "${site}/icon.svg"
      VERBATIM)
endfunction()
