# The libraries as built for the web by scripts/build-web.sh, under the names the desktop
# build finds them by. Header-only libraries come through a folder of their own links, never
# the whole of /usr/include, whose C library headers would hide emscripten's.
set(GLIMBO_WEB_HEADERS "" CACHE PATH "Folder with links to the header-only libraries")
if(NOT GLIMBO_WEB_HEADERS)
  message(FATAL_ERROR "The web build needs GLIMBO_WEB_HEADERS; scripts/build-web.sh sets it")
endif()

find_package(SDL2 REQUIRED CONFIG)
find_package(SDL2_ttf REQUIRED CONFIG)
find_package(SDL2_image REQUIRED CONFIG)
find_package(box2d REQUIRED CONFIG)

foreach(library SDL2 SDL2_ttf SDL2_image)
  if(NOT TARGET ${library}::${library})
    add_library(${library}::${library} ALIAS ${library}::${library}-static)
  endif()
endforeach()

foreach(target Boost::headers nlohmann_json::nlohmann_json glimbo::tweeny)
  add_library(${target} INTERFACE IMPORTED)
  target_include_directories(${target} SYSTEM INTERFACE ${GLIMBO_WEB_HEADERS})
endforeach()

# Exceptions are caught (bad input is refused, not fatal), so the runtime must support them.
add_compile_options(-fexceptions)
# Its standard library has only the experimental coroutines, which the compiler calls
# deprecated on every use.
add_compile_options(-Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions)
