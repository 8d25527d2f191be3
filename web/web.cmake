# The browser build: the libraries that scripts/web_libs.sh built for WebAssembly, and
# the page (game.html, .js, .wasm and .data) with the game's data packed in.

set(GAME_WEB_PREFIX "" CACHE PATH "Folder of the libraries built for the web")
if(NOT IS_DIRECTORY "${GAME_WEB_PREFIX}/lib/pkgconfig")
  message(FATAL_ERROR "GAME_WEB_PREFIX must name the folder scripts/web_libs.sh filled")
endif()
# The prefix counts as part of the target's system, so its libraries are found by path.
list(APPEND CMAKE_FIND_ROOT_PATH "${GAME_WEB_PREFIX}")
set(ENV{PKG_CONFIG_LIBDIR} "${GAME_WEB_PREFIX}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")

# The JSON headers alone: nlohmann's CMake files would add the host's /usr/include.
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES
  "${GAME_WEB_PREFIX}/include")

# CMake 3.25 has no whole-archive feature for this platform; wasm-ld takes GNU ld's.
set(CMAKE_LINK_LIBRARY_USING_WHOLE_ARCHIVE
  "LINKER:--whole-archive" "<LINK_ITEM>" "LINKER:--no-whole-archive")
set(CMAKE_LINK_LIBRARY_USING_WHOLE_ARCHIVE_SUPPORTED TRUE)

# The JSON reader and the property setters report bad data by throwing.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# Where the page's file system holds the packed data.
set(GAME_WEB_DATA_DIR /data)

# Makes `target` the page: the shell, the start-up script (saved files loaded before
# the game starts), and the data the game reads packed at GAME_WEB_DATA_DIR.
function(web_page target)
  set(web ${PROJECT_SOURCE_DIR}/web)
  file(GLOB_RECURSE data CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/src/*.json ${PROJECT_SOURCE_DIR}/src/*.png
    ${PROJECT_SOURCE_DIR}/assets/*.json ${PROJECT_SOURCE_DIR}/assets/*.png
    ${PROJECT_SOURCE_DIR}/assets/*.csv ${PROJECT_SOURCE_DIR}/assets/*.ogg
    ${PROJECT_SOURCE_DIR}/assets/*.wav)
  set(packed)
  foreach(file IN LISTS data)
    file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${file})
    list(APPEND packed "SHELL:--preload-file ${file}@${GAME_WEB_DATA_DIR}/${relative}")
  endforeach()
  set_target_properties(${target} PROPERTIES SUFFIX .html
    LINK_DEPENDS "${web}/shell.html;${web}/pre.js;${web}/link_settings.rsp;${data}")
  target_link_options(${target} PRIVATE
    # The page stays as written (its minifier is one more tool to install, for 2 KB).
    -sALLOW_MEMORY_GROWTH=1 -sMINIFY_HTML=0 -lidbfs.js
    "SHELL:--shell-file ${web}/shell.html" "SHELL:--pre-js ${web}/pre.js"
    # Settings with '$' in them, which CMake and ninja would otherwise mangle.
    @${web}/link_settings.rsp
    ${packed})
endfunction()
