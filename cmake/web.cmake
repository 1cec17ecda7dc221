# The web build (Emscripten): the libraries come from build/web-deps/prefix, which
# scripts/web/deps.sh builds from Debian's source packages. This file gives them the same
# target names the desktop build finds with pkg-config and find_package, so the module list
# stays one and the same.
set(LT_WEB_PREFIX "${CMAKE_SOURCE_DIR}/build/web-deps/prefix" CACHE PATH "Emscripten-built libraries")
if(NOT EXISTS "${LT_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "No web libraries in ${LT_WEB_PREFIX}: run scripts/web/deps.sh (or scripts/web/build.sh)")
endif()
set(LT_BENCH OFF CACHE BOOL "" FORCE)
set(LT_SANITIZE OFF CACHE BOOL "" FORCE)
set(CMAKE_NO_SYSTEM_FROM_IMPORTED ON)  # our SDL2 headers before the copies in Emscripten's sysroot

# Exceptions are part of the engine's error handling; Emscripten turns catching off by default.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# A routine handing over to the next one (symmetric transfer) is a tail call; without the
# feature the compiler refuses those routines. Every current browser has it.
add_compile_options(-mtail-call)
add_link_options(-mtail-call)

function(lt_web_library name)
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  set(libs)
  foreach(l ${ARGN})
    list(APPEND libs "${LT_WEB_PREFIX}/lib/lib${l}.a")
  endforeach()
  target_link_libraries(${name} INTERFACE ${libs})
  target_include_directories(${name} INTERFACE "${LT_WEB_PREFIX}/include")
endfunction()

lt_web_library(PkgConfig::SDL2 SDL2_ttf SDL2_image SDL2 freetype png16 z)
target_include_directories(PkgConfig::SDL2 INTERFACE "${LT_WEB_PREFIX}/include/SDL2")
# Samples are Ogg Vorbis in the page (the packaged content is compressed), decoded by libvorbis.
lt_web_library(PkgConfig::SNDFILE vorbisfile vorbis ogg)
lt_web_library(SQLite::SQLite3 sqlite3)
# Downloads go through the browser; there is no curl in the page.
add_library(CURL::libcurl INTERFACE IMPORTED GLOBAL)
add_library(Threads::Threads INTERFACE IMPORTED GLOBAL)

# Header-only libraries from Debian's -dev packages; a copy of just their headers, so that the
# host's /usr/include never reaches the Emscripten compiler.
set(LT_WEB_HEADERS "${CMAKE_BINARY_DIR}/web-headers")
foreach(h nlohmann CLI)
  if(NOT EXISTS "/usr/include/${h}")
    message(FATAL_ERROR "/usr/include/${h} is missing: install nlohmann-json3-dev and libcli11-dev")
  endif()
  file(COPY "/usr/include/${h}" DESTINATION "${LT_WEB_HEADERS}")
endforeach()
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE "${LT_WEB_HEADERS}")
add_library(CLI11::CLI11 INTERFACE IMPORTED GLOBAL)
target_include_directories(CLI11::CLI11 INTERFACE "${LT_WEB_HEADERS}")

# The page: build/web/ holds index.html, the game's .js/.wasm and the packaged content.
set(LT_WEB_OUT "${CMAKE_SOURCE_DIR}/build/web" CACHE PATH "The static folder the page is written to")
# JavaScript helpers SDL's audio backend calls (by names a shell would expand, hence a file).
file(WRITE "${CMAKE_BINARY_DIR}/web-library-funcs.json" "[\"$autoResumeAudioContext\", \"$dynCall\"]\n")
function(lt_web_page target)
  set_target_properties(${target} PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY "${LT_WEB_OUT}")
  target_link_options(${target} PRIVATE
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728 -sMAXIMUM_MEMORY=2147483648
    -sFORCE_FILESYSTEM=1 -lidbfs.js -sINVOKE_RUN=0 -sEXIT_RUNTIME=0 -sMIN_WEBGL_VERSION=1
    -sEXPORTED_RUNTIME_METHODS=[FS,IDBFS,callMain,ccall,cwrap]
    -sEXPORTED_FUNCTIONS=[_main,_malloc,_free,_lt_web_back,_lt_web_pause,_lt_web_locate,_lt_web_frame_stats,_lt_web_audio_clock]
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_BINARY_DIR}/web-library-funcs.json
    -sENVIRONMENT=web -sMODULARIZE=0)
endfunction()
