# Building for the browser with emscripten: the settings every target
# shares, and vxk_browser_program() to make a program a web page.

# Debian's emscripten 3.1.6 comes with a C++ library that lacks
# <source_location>, which the toolkit's public headers use.
include(CheckIncludeFileCXX)
check_include_file_cxx(source_location VXK_HAVE_SOURCE_LOCATION "-std=c++20")
if(NOT VXK_HAVE_SOURCE_LOCATION)
  include_directories(SYSTEM ${CMAKE_CURRENT_LIST_DIR}/web-compat)
endif()

# The toolkit ends a program and reports errors with C++ exceptions; without
# this emscripten would abort at the first throw.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

set(VXK_SITE_DIR ${CMAKE_BINARY_DIR}/site CACHE PATH
    "Where vxk_browser_program puts each program's page")
set(VXK_VGA_FONT /usr/share/consolefonts/default8x16.psf.gz CACHE FILEPATH
    "The IBM VGA 8x16 console font each page loads (Debian's console-data)")
set(VXK_WEB_PAGE_DIR ${PROJECT_SOURCE_DIR}/src/platform/hosts/web/page)

# How a program becomes a page: its polls sleep in the browser's event loop
# (Asyncify unwinds and rewinds the stack around vxk_page_wait); the page's
# script makes each run a fresh module and calls main itself, with the
# command line taken from the page's address, and waits for its status.
set(VXK_BROWSER_LINK_OPTIONS
    -sASYNCIFY
    -sASYNCIFY_IMPORTS=vxk_page_wait
    -sASYNCIFY_STACK_SIZE=16384
    -sMODULARIZE=1
    -sEXPORT_NAME=VxkProgram
    -sENVIRONMENT=web
    -sINVOKE_RUN=0
    -sEXIT_RUNTIME=1
    -sALLOW_MEMORY_GROWTH=1
    -sEXPORTED_FUNCTIONS=_main,_malloc,_fflush
    -sEXPORTED_RUNTIME_METHODS=ccall,stringToUTF8,lengthBytesUTF8)

# vxk_browser_program(target [FOLDER dir] [TITLE text]): links `target` as a
# page and puts it in ${VXK_SITE_DIR}/dir: index.html, vxk-page.js, the
# program's .js and .wasm, the VGA font and its licence. Any static web
# server serves the folder.
function(vxk_browser_program target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "FOLDER;TITLE" "")
  set(site ${VXK_SITE_DIR})
  if(arg_FOLDER)
    string(APPEND site /${arg_FOLDER})
  endif()
  set(VXK_PROGRAM ${target})
  set(VXK_TITLE ${target})
  if(arg_TITLE)
    set(VXK_TITLE ${arg_TITLE})
  endif()
  target_link_options(${target} PRIVATE ${VXK_BROWSER_LINK_OPTIONS})
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${site})
  configure_file(${VXK_WEB_PAGE_DIR}/index.html.in ${site}/index.html @ONLY)
  configure_file(${VXK_WEB_PAGE_DIR}/vxk-page.js ${site}/vxk-page.js COPYONLY)
  configure_file(${VXK_WEB_PAGE_DIR}/FONT-LICENSE.txt ${site}/FONT-LICENSE.txt COPYONLY)
  configure_file(/usr/share/common-licenses/GPL-2 ${site}/GPL-2.txt COPYONLY)
  if(NOT EXISTS ${VXK_VGA_FONT})
    message(FATAL_ERROR "${VXK_VGA_FONT} is missing: scripts/install-deps.sh web installs it")
  endif()
  execute_process(COMMAND gzip -dc ${VXK_VGA_FONT} OUTPUT_FILE ${site}/default8x16.psf
                  RESULT_VARIABLE unpacked)
  if(NOT unpacked EQUAL 0)
    message(FATAL_ERROR "cannot unpack ${VXK_VGA_FONT}")
  endif()
endfunction()
