# cmake -DPROGRAMS=a|b -DPAGES=a.6|b.1 -DPACKAGING_DIR=... -DVERSION=A.B.C.D -P ManPageTest.cmake
#
# PROGRAMS and PAGES go in pairs: each program's manual page in
# PACKAGING_DIR/man.
set(failures "")
macro(fail text)
  string(APPEND failures "  ${text}\n")
endmacro()

# Runs Program with its arguments as from a terminal without a display;
# sets out, err and rc.
function(run_plain)
  execute_process(COMMAND env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM ${ARGN}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 20)
  set(rc "${rc}" PARENT_SCOPE)
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

string(REPLACE "|" ";" PROGRAMS "${PROGRAMS}")
string(REPLACE "|" ";" PAGES "${PAGES}")
find_program(MAN man)
foreach(program page IN ZIP_LISTS PROGRAMS PAGES)
  get_filename_component(name "${program}" NAME)
  file(READ "${PACKAGING_DIR}/man/${page}" text)

  run_plain("${program}" --version)
  if(NOT rc EQUAL 0 OR NOT out STREQUAL "${name} (Brevikon Sudoku) ${VERSION}\n" OR err)
    fail("${name} --version: exit ${rc}, out '${out}', err '${err}'")
  endif()

  # The tool's commands have help of their own; their options count too.
  set(helps --help)
  if(name STREQUAL "bvsudoku-cli")
    list(APPEND helps "generate --help" "solve --help" "rate --help" "check --help"
         "stock --help" "booklet --help")
  endif()
  foreach(help ${helps})
    separate_arguments(arguments UNIX_COMMAND "${help}")
    run_plain("${program}" ${arguments})
    if(NOT rc EQUAL 0 OR NOT out MATCHES "^Usage: ${name}" OR err)
      fail("${name} ${help}: exit ${rc}, out '${out}', err '${err}'")
      continue()
    endif()
    string(REGEX MATCHALL "--[a-z][a-z-]*" options "${out}")
    list(REMOVE_DUPLICATES options)
    foreach(option ${options})
      string(REPLACE "-" "\\-" roff "${option}")
      string(FIND "${text}" "${roff}" at)
      if(at LESS 0)
        fail("${page} does not describe ${option} (from '${name} ${help}')")
      endif()
    endforeach()
  endforeach()

  foreach(section "NAME" "SYNOPSIS" "DESCRIPTION" "OPTIONS" "FILES" "EXIT STATUS" "EXAMPLES")
    if(NOT text MATCHES "\n\\.SH \"?${section}\"?\n")
      fail("${page} has no section ${section}")
    endif()
  endforeach()
  if(NOT text MATCHES "^\\.TH [^\n]*\"Brevikon Sudoku ${VERSION}\"")
    fail("${page}: its .TH line does not name release ${VERSION}")
  endif()

  # As lintian checks them: any warning of the formatter is an error.
  if(MAN)
    execute_process(COMMAND env LC_ALL=C.UTF-8 MANROFFSEQ= MANWIDTH=80
                            "${MAN}" --warnings -E UTF-8 -l -Tutf8 -Z "${PACKAGING_DIR}/man/${page}"
                    RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
    if(NOT rc EQUAL 0 OR err)
      fail("${page} does not format cleanly (${rc}): ${err}")
    endif()
  endif()
endforeach()

file(STRINGS "${PACKAGING_DIR}/changelog" first LIMIT_COUNT 1)
if(NOT first MATCHES "^bvsudoku \\(${VERSION}\\) ")
  fail("packaging/changelog does not start with release ${VERSION}: ${first}")
endif()

if(failures)
  message(FATAL_ERROR "Manual pages and program options disagree:\n${failures}")
endif()
message(STATUS "Manual pages checked: ${PAGES}")
