# Helpers shared by every target of the suite.

# The headers nearly every unit includes, compiled once per build (SUITE_PCH=OFF compiles them in each unit).
option(SUITE_PCH "Precompile the common Qt and standard headers" ON)
set(SUITE_PCH_HEADERS
  <QAction> <QApplication> <QCheckBox> <QComboBox> <QDialog> <QDir> <QFile> <QFileInfo> <QKeyEvent>
  <QLabel> <QLineEdit> <QMainWindow> <QMenu> <QPainter> <QPlainTextEdit> <QPointer> <QPushButton>
  <QString> <QStringList> <QTextCursor> <QTextDocument> <QTextEdit> <QTimer> <QWidget>
  <algorithm> <array> <functional> <memory> <optional> <vector>)

# suite_precompiled(TARGET [FROM OTHER] [HEADERS...]): the target's units start from precompiled headers:
# those of OTHER (whose compile flags it shares), or its own copy of the common ones and HEADERS.
function(suite_precompiled target)
  if(NOT SUITE_PCH)
    return()
  endif()
  cmake_parse_arguments(ARG "" "FROM" "HEADERS" ${ARGN})
  if(ARG_FROM)
    target_precompile_headers(${target} REUSE_FROM ${ARG_FROM})
  else()
    target_precompile_headers(${target} PRIVATE ${SUITE_PCH_HEADERS} ${ARG_HEADERS})
  endif()
endfunction()

# suite_library(NAME SOURCES...): a program's own code, everything but its main(), so that its tests
# link the same objects as the program. Forms are looked up in the folder's forms/ subfolders.
function(suite_library name)
  add_library(${name} STATIC ${ARGN})
  file(GLOB_RECURSE forms_dirs LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/*)
  set(search ${CMAKE_CURRENT_SOURCE_DIR}/forms)
  foreach(dir ${forms_dirs})
    if(IS_DIRECTORY ${dir} AND dir MATCHES "/forms$")
      list(APPEND search ${dir})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES search)
  set_target_properties(${name} PROPERTIES AUTOUIC_SEARCH_PATHS "${search}")
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_BINARY_DIR})
  target_link_libraries(${name} PUBLIC platform)
  suite_precompiled(${name} FROM platform)
endfunction()

# suite_program(NAME LIBRARY MAIN): one of the four programs, built to <build>/<name>/<name>.
function(suite_program name library main)
  add_executable(${name} ${main})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/${name})
  target_link_libraries(${name} PRIVATE ${library})
endfunction()

# suite_beside(TARGET FILES...): copies files (or whole folders) next to the program after each build.
function(suite_beside target)
  foreach(file ${ARGN})
    get_filename_component(abs ${file} ABSOLUTE)
    if(IS_DIRECTORY ${abs})
      get_filename_component(leaf ${abs} NAME)
      add_custom_command(TARGET ${target} POST_BUILD
        COMMAND ${CMAKE_COMMAND} -E copy_directory ${abs} $<TARGET_FILE_DIR:${target}>/${leaf}
        VERBATIM)
    else()
      add_custom_command(TARGET ${target} POST_BUILD
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${abs} $<TARGET_FILE_DIR:${target}>
        VERBATIM)
    endif()
  endforeach()
endfunction()

# suite_tests(NAME SOURCES... [LIBS libs...]): a GoogleTest executable run by ctest.
# The test main (testing/) makes every test headless, with its own settings and program folder.
function(suite_tests name)
  if(NOT SUITE_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  add_executable(${name} ${ARG_UNPARSED_ARGUMENTS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} testing)
  # Qt Test defines the test's build folder, so each test program has precompiled headers of its own.
  suite_precompiled(${name} HEADERS ${CMAKE_SOURCE_DIR}/testing/printers.h <gtest/gtest.h> <gmock/gmock.h> <QTest>)
  # A test's own waits give up after testing/wait.h's ceiling; this one only ends a test program that
  # hangs outside them, and leaves room for the longest tests on a machine busy with other work.
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT 300)
endfunction()

# The file name of the preview engine plugin (platform/preview/webengine/), looked up beside the program.
set(SUITE_PREVIEW_ENGINE_NAME libpreviewengine.so)

# suite_preview_engine(TARGET): the target previews: the preview engine plugin is copied next to it.
function(suite_preview_engine target)
  get_target_property(dir ${target} RUNTIME_OUTPUT_DIRECTORY)
  string(MAKE_C_IDENTIFIER "${dir}" id)
  set(copy preview_engine_in${id})
  if(NOT TARGET ${copy})
    add_custom_command(OUTPUT ${dir}/${SUITE_PREVIEW_ENGINE_NAME}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
      COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:previewengine> ${dir}/${SUITE_PREVIEW_ENGINE_NAME}
      DEPENDS previewengine
      VERBATIM)
    add_custom_target(${copy} DEPENDS ${dir}/${SUITE_PREVIEW_ENGINE_NAME})
  endif()
  add_dependencies(${target} ${copy})
endfunction()

# The font sets a Linux desktop commonly has (testing/fonts.h); the first is the one every test runs
# with, the others are for the tests that look at windows.
set(SUITE_FONT_SETS dejavu liberation noto)

# suite_looks_tests(TARGET FILTER [SMALL_SCREEN FILTER2]): runs the tests of TARGET that FILTER names (the
# ones that look at windows) once more with each font set and with Qt's scale factor 2, as on a dense
# screen (windows drawn at twice their size), so that a window that fits only one machine's fonts fails.
# The tests FILTER2 names (those that look at the windows' places) also run with each font set on a screen
# of 1280 x 1024 pixels at scale 2: 640 x 512 in the units windows are laid out in.
function(suite_looks_tests target filter)
  if(NOT SUITE_TESTS OR NOT TARGET ${target})
    return()
  endif()
  cmake_parse_arguments(ARG "" "SMALL_SCREEN" "" ${ARGN})
  string(REPLACE ".*" "" shown "${filter}")
  string(REGEX REPLACE ":.*" "" shown "${shown}")
  list(GET SUITE_FONT_SETS 0 usual)
  foreach(fonts ${SUITE_FONT_SETS})
    foreach(scale 1 2)
      if(fonts STREQUAL usual AND scale EQUAL 1)
        continue()  # the usual run
      endif()
      set(name "${target}_${shown}_${fonts}_at_scale_${scale}")
      string(REGEX REPLACE "[^A-Za-z0-9_]" "_" name "${name}")
      add_test(NAME ${name} COMMAND ${target} --gtest_filter=${filter})
      set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_SCALE_FACTOR=${scale};SUITE_FONTS=${fonts}" TIMEOUT 120)
    endforeach()
    if(ARG_SMALL_SCREEN)
      set(name "${target}_${shown}_${fonts}_on_1280x1024_at_scale_2")
      string(REGEX REPLACE "[^A-Za-z0-9_]" "_" name "${name}")
      add_test(NAME ${name} COMMAND ${target} --gtest_filter=${ARG_SMALL_SCREEN})
      set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_SCALE_FACTOR=2;SUITE_FONTS=${fonts};SUITE_SCREEN=1280x1024" TIMEOUT 120)
    endif()
  endforeach()
endfunction()

# suite_benchmark(NAME SOURCES... [LIBS libs...]): a Google Benchmark program, built to <build>/bench/NAME
# with the shared fixture base (bench/benchutil.h) and Qt Test; never run by ctest.
function(suite_benchmark name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  add_executable(${name} ${ARG_UNPARSED_ARGUMENTS} ${CMAKE_SOURCE_DIR}/bench/benchutil.h)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench AUTOUIC OFF)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/bench)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark Qt6::Test)
endfunction()
