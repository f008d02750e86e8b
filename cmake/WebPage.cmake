# The game as a web page: build-web/glimbo.html with its .js, .wasm and the preloaded .data
# (the assets and the two fonts the text is drawn with, at the paths the desktop reads them).
set(GLIMBO_FONTS /usr/share/fonts/truetype/dejavu)
set_target_properties(glimbo PROPERTIES SUFFIX ".html")
set(page_files
  ${CMAKE_SOURCE_DIR}/app/web/shell.html ${CMAKE_SOURCE_DIR}/engine/backend/web/data-folder.js
  ${CMAKE_SOURCE_DIR}/engine/backend/web/sdl-page-functions.json)
set_property(TARGET glimbo APPEND PROPERTY LINK_DEPENDS ${page_files})
target_link_options(glimbo PRIVATE
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sFETCH=1 -lidbfs.js
  -sEXPORTED_RUNTIME_METHODS=[FS,IDBFS,ccall] -sMINIFY_HTML=0
  -sEXPORTED_FUNCTIONS=[_main,_glimbo_print,_glimbo_where]
  # SDL's sound starts on the player's first tap, key or click (browsers hold it until then)
  # through this helper of emscripten's, which only its own SDL build would bring in.
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/engine/backend/web/sdl-page-functions.json
  "SHELL:--shell-file ${CMAKE_SOURCE_DIR}/app/web/shell.html"
  "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/engine/backend/web/data-folder.js"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
  "SHELL:--preload-file ${GLIMBO_FONTS}/DejaVuSans.ttf@${GLIMBO_FONTS}/DejaVuSans.ttf"
  "SHELL:--preload-file ${GLIMBO_FONTS}/DejaVuSans-Bold.ttf@${GLIMBO_FONTS}/DejaVuSans-Bold.ttf")
