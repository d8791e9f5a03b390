# The web target (Emscripten, WebGL 2). Included by the top-level CMakeLists.txt when the
# toolchain is emscripten's (emcmake); scripts/web configures it. What Debian has no web build of
# is built by scripts/web-deps into TARVIO_WEB_DEPS: SDL2 (an install prefix), Dear ImGui's
# sources, and the header-only JSON and stb in an include folder of their own.
set(TARVIO_WEB_DEPS "${CMAKE_SOURCE_DIR}/build-web-deps" CACHE PATH "Folder made by scripts/web-deps")
foreach(need sdl2/lib/libSDL2.a imgui-src/imgui.cpp include/nlohmann/json.hpp include/stb/stb_image.h)
  if(NOT EXISTS "${TARVIO_WEB_DEPS}/${need}")
    message(FATAL_ERROR "${TARVIO_WEB_DEPS}/${need} is missing: run scripts/web-deps ${TARVIO_WEB_DEPS}")
  endif()
endforeach()

# The loaders throw; the frame loop's routines are coroutines (cmake/web-include/coroutine).
set(TARVIO_WEB_FLAGS -fexceptions)
add_compile_options(${TARVIO_WEB_FLAGS} -fcoroutines-ts -Wno-deprecated-experimental-coroutine)
add_link_options(${TARVIO_WEB_FLAGS})

# SDL2's include folder goes first, as -I: the sysroot's own include/SDL (SDL 1's headers) is
# searched before every -isystem folder.
add_library(tarvio_web_sdl2 INTERFACE)
target_include_directories(tarvio_web_sdl2 BEFORE INTERFACE "${TARVIO_WEB_DEPS}/sdl2/include/SDL2")
target_link_libraries(tarvio_web_sdl2 INTERFACE "${TARVIO_WEB_DEPS}/sdl2/lib/libSDL2.a")

add_library(tarvio_web_headers INTERFACE)
target_include_directories(tarvio_web_headers SYSTEM INTERFACE "${CMAKE_SOURCE_DIR}/cmake/web-include"
                                                                "${TARVIO_WEB_DEPS}/include"
                                                                "${TARVIO_WEB_DEPS}/include/stb")

# Dear ImGui (the debug console) with its SDL2 and OpenGL ES 3 backends, from Debian's source.
set(imgui "${TARVIO_WEB_DEPS}/imgui-src")
add_library(tarvio_web_imgui STATIC ${imgui}/imgui.cpp ${imgui}/imgui_draw.cpp ${imgui}/imgui_tables.cpp
                                    ${imgui}/imgui_widgets.cpp ${imgui}/backends/imgui_impl_sdl.cpp
                                    ${imgui}/backends/imgui_impl_opengl3.cpp)
target_compile_definitions(tarvio_web_imgui PUBLIC IMGUI_IMPL_OPENGL_ES3)
target_include_directories(tarvio_web_imgui SYSTEM PUBLIC ${imgui} ${imgui}/backends)
target_link_libraries(tarvio_web_imgui PUBLIC tarvio_web_sdl2)

# What the engine links in place of the desktop's pkg-config packages.
add_library(tarvio_platform_deps INTERFACE)
target_link_libraries(tarvio_platform_deps INTERFACE tarvio_web_sdl2 tarvio_web_headers tarvio_web_imgui)

# The game as the page loads it (CONTRACTS: build-web/tarvio-drift.{js,wasm,data}): a factory
# createTarvio({canvas, arguments, print, printErr, setStatus, locateFile, ...}); the assets in one
# data file at /assets, its download reported through Module.setStatus; the data folder in
# IndexedDB (Engine/Platform/Web/web-pre.js). No generated page: the page is Web/'s.
function(tarvio_web_program target)
  set(pre "${CMAKE_SOURCE_DIR}/Engine/Platform/Web/web-pre.js")
  set(funcs "${CMAKE_BINARY_DIR}/web-library-functions.json")
  file(WRITE "${funcs}" "[\"$autoResumeAudioContext\", \"$dynCall\"]\n")
  set_target_properties(${target} PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}"
                                             LINK_DEPENDS "${pre}")
  target_link_options(${target} PRIVATE
    -sMODULARIZE=1 -sEXPORT_NAME=createTarvio -sENVIRONMENT=web
    -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
    -sFORCE_FILESYSTEM=1 -lidbfs.js
    # This emscripten's full file system library names the C library's byte-order functions
    # without pulling them in.
    -sEXPORTED_FUNCTIONS=_main,_htons,_ntohs
    # SDL2's audio asks for these from JavaScript (the audio resumes on the first touch or key);
    # from a file, as a shell would read the names' dollar signs.
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${funcs}"
    -sEXPORTED_RUNTIME_METHODS=FS
    --pre-js "${pre}"
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/Assets@/assets"
    "SHELL:--exclude-file '*README.md'")
endfunction()
