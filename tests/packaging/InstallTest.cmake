# cmake -DBUILD_DIR=... -DPREFIX=... -DPROGRAMS=a|b -DHELP_SOURCE=... -P InstallTest.cmake
#
# Installs BUILD_DIR into PREFIX (emptied first) and checks that the programs,
# help pages, icons, launcher entry, MIME type, AppStream metadata, manual
# pages and the package's documents are in their standard places; the desktop's own validators check the files when
# they are installed on this machine.
set(id example.brevikon.Sudoku)
set(failures "")
macro(fail text)
  string(APPEND failures "  ${text}\n")
endmacro()

file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${rc}); is the build complete?\n${out}${err}")
endif()

string(REPLACE "|" ";" PROGRAMS "${PROGRAMS}")
foreach(program ${PROGRAMS})
  set(path "${PREFIX}/${program}")
  if(NOT EXISTS "${path}")
    fail("missing program ${program}")
  else()
    execute_process(COMMAND test -x "${path}" RESULT_VARIABLE not_executable)
    if(not_executable)
      fail("${program} is not executable")
    endif()
  endif()
endforeach()

file(GLOB pages RELATIVE "${HELP_SOURCE}" "${HELP_SOURCE}/*.html" "${HELP_SOURCE}/*.css")
list(LENGTH pages page_count)
if(page_count LESS 2)
  fail("no help pages found in ${HELP_SOURCE}")
endif()
foreach(page ${pages})
  if(NOT EXISTS "${PREFIX}/share/bvsudoku/help/${page}")
    fail("missing help page share/bvsudoku/help/${page}")
  endif()
endforeach()

set(expected
  share/applications/${id}.desktop
  share/mime/packages/bvsudoku.xml
  share/metainfo/${id}.metainfo.xml
  share/icons/hicolor/scalable/apps/${id}.svg
  share/man/man6/bvSudoku.6.gz
  share/man/man6/BrevikonSudokuUpgrade.6.gz
  share/man/man6/bvsudoku-cli.6.gz
  share/doc/bvsudoku/copyright
  share/doc/bvsudoku/changelog.gz)
foreach(size 16 22 24 32 48 64 128 256)
  list(APPEND expected share/icons/hicolor/${size}x${size}/apps/${id}.png)
endforeach()
foreach(file ${expected})
  if(NOT EXISTS "${PREFIX}/${file}")
    fail("missing ${file}")
  endif()
endforeach()

# A PNG icon is a PNG of the size its folder names.
foreach(size 16 48 256)
  set(png "${PREFIX}/share/icons/hicolor/${size}x${size}/apps/${id}.png")
  if(EXISTS "${png}")
    file(READ "${png}" header LIMIT 24 HEX)
    string(SUBSTRING "${header}" 0 16 magic)
    string(SUBSTRING "${header}" 32 8 width_hex)
    math(EXPR width "0x${width_hex}")
    if(NOT magic STREQUAL "89504e470d0a1a0a" OR NOT width EQUAL size)
      fail("${png} is not a ${size}-pixel PNG (${magic}, ${width})")
    endif()
  endif()
endforeach()

file(READ "${PREFIX}/share/metainfo/${id}.metainfo.xml" metainfo)
if(NOT metainfo MATCHES "<release version=\"[0-9]+\\.[0-9]+\\.[0-9]+\\.[0-9]+\"")
  fail("the AppStream metadata names no release version")
endif()

find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
if(DESKTOP_FILE_VALIDATE)
  execute_process(COMMAND "${DESKTOP_FILE_VALIDATE}" "${PREFIX}/share/applications/${id}.desktop"
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    fail("desktop-file-validate: ${out}${err}")
  endif()
endif()
find_program(APPSTREAMCLI appstreamcli)
if(APPSTREAMCLI)
  execute_process(COMMAND "${APPSTREAMCLI}" validate --no-net
                          "${PREFIX}/share/metainfo/${id}.metainfo.xml"
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    fail("appstreamcli validate: ${out}${err}")
  endif()
endif()
find_program(UPDATE_MIME_DATABASE update-mime-database)
if(UPDATE_MIME_DATABASE)
  execute_process(COMMAND "${UPDATE_MIME_DATABASE}" "${PREFIX}/share/mime"
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  file(READ "${PREFIX}/share/mime/globs2" globs)
  if(NOT rc EQUAL 0 OR NOT globs MATCHES "application/x-bvsudoku:\\*\\.sud")
    fail("update-mime-database does not accept the MIME type: ${out}${err}")
  endif()
endif()

if(failures)
  message(FATAL_ERROR "Installation into ${PREFIX} is incomplete:\n${failures}")
endif()
message(STATUS "Installed and checked in ${PREFIX}")
