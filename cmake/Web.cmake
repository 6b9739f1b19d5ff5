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
# purrflux.wasm, purrflux.data (content and the Latin fonts, preloaded), the CJK face
# (fetched only when the game shows a CJK text), the manifest and icons that make the page
# installable, a service worker that keeps every file for playing offline, and a .gz and
# .br copy of each file (scripts/web/finish_site.py, which also prints the download table).
#
# The same program is linked a second time into build/web/test-site/ with the browser
# test's hooks (Module.inspect, Module.saveState); the release page has none of them.
function(PurrfluxWebSite target)
  set(site "${CMAKE_BINARY_DIR}/site")
  set(test_site "${CMAKE_BINARY_DIR}/test-site")
  file(GLOB_RECURSE content CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/content/*")
  set(page_js "${PURRFLUX_WEB_DIR}/Page.pre.js")
  set(page_lib "${PURRFLUX_WEB_DIR}/Page.lib.js")
  set(hand_over_lib "${PURRFLUX_WEB_DIR}/SaveHandOver.lib.js")
  set(test_hooks "${PURRFLUX_WEB_DIR}/TestHooks.pre.js")
  # The Latin faces cut down to what the game shows (scripts/web/subset_fonts.py).
  set(fonts "${CMAKE_BINARY_DIR}/fonts")
  get_filename_component(latin "${PURRFLUX_FONT_LATIN}" NAME)
  get_filename_component(latin_bold "${PURRFLUX_FONT_LATIN_BOLD}" NAME)
  add_custom_command(OUTPUT "${fonts}/${latin}" "${fonts}/${latin_bold}"
      COMMAND python3 "${CMAKE_SOURCE_DIR}/scripts/web/subset_fonts.py" "${CMAKE_SOURCE_DIR}/content" "${fonts}"
              "${PURRFLUX_FONT_LATIN}" "${PURRFLUX_FONT_LATIN_BOLD}"
      DEPENDS "${PURRFLUX_FONT_LATIN}" "${PURRFLUX_FONT_LATIN_BOLD}" ${content}
              "${CMAKE_SOURCE_DIR}/scripts/web/subset_fonts.py"
      VERBATIM)
  add_custom_target(${target}_fonts DEPENDS "${fonts}/${latin}" "${fonts}/${latin_bold}")
  set(link_options
      -sALLOW_MEMORY_GROWTH=1
      -sENVIRONMENT=web
      "SHELL:--js-library ${page_lib}"
      "SHELL:--js-library ${hand_over_lib}"
      "SHELL:--pre-js ${page_js}"
      "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/content@/content"
      "SHELL:--preload-file ${fonts}/${latin}@/fonts/DejaVuSans.ttf"
      "SHELL:--preload-file ${fonts}/${latin_bold}@/fonts/DejaVuSans-Bold.ttf")
  set(link_depends "${page_js};${page_lib};${hand_over_lib};${content};${fonts}/${latin};${fonts}/${latin_bold}")

  get_target_property(sources ${target} SOURCES)
  get_target_property(libraries ${target} LINK_LIBRARIES)
  set(test_target ${target}_test_site)
  add_executable(${test_target} ${sources})
  target_link_libraries(${test_target} PRIVATE ${libraries})
  add_dependencies(${target} ${target}_fonts)
  add_dependencies(${test_target} ${target}_fonts)

  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${site}" SUFFIX ".js"
      LINK_DEPENDS "${link_depends}")
  target_link_options(${target} PRIVATE ${link_options})
  set_target_properties(${test_target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${test_site}" SUFFIX ".js"
      OUTPUT_NAME ${target} LINK_DEPENDS "${link_depends};${test_hooks}")
  target_link_options(${test_target} PRIVATE ${link_options}
      "SHELL:--pre-js ${test_hooks}"
      -sEXPORTED_FUNCTIONS=_main,_PurrfluxInspect
      -sEXPORTED_RUNTIME_METHODS=ccall,FS)

  set(finish python3 "${CMAKE_SOURCE_DIR}/scripts/web/finish_site.py"
      --page "${PURRFLUX_WEB_DIR}" --icon "${CMAKE_SOURCE_DIR}/content/pictures/cat_01_portrait.svg"
      --cjk-face "${PURRFLUX_FONT_CJK}")
  # Run at every build (quick when nothing changed), so editing the page relinks nothing.
  add_custom_target(${target}_site ALL COMMAND ${finish} "${site}" DEPENDS ${target} VERBATIM)
  # The test site needs no compressed copies: downloads are measured on the release site.
  add_custom_target(${test_target}_files ALL COMMAND ${finish} --no-compress "${test_site}"
      DEPENDS ${test_target} VERBATIM)
endfunction()
