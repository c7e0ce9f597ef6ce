# Our own modules are always linked whole: components register themselves from static initialisers,
# and CMake wants one link feature per library throughout a link line.
function(qv_wrap_modules out)
  set(wrapped "")
  foreach(item ${ARGN})
    if(TARGET ${item} AND item MATCHES "^qv_|^quorvex_")
      get_target_property(kind ${item} TYPE)
      if(kind STREQUAL "STATIC_LIBRARY")
        list(APPEND wrapped "$<LINK_LIBRARY:WHOLE_ARCHIVE,${item}>")
        continue()
      endif()
    endif()
    list(APPEND wrapped ${item})
  endforeach()
  set(${out} ${wrapped} PARENT_SCOPE)
endfunction()

# A module is a few folders of sources built as one static library, so a
# facility and its tests build without the rest of the game.
function(qv_module name)
  cmake_parse_arguments(ARG "" "" "DIRS;DEPS" ${ARGN})
  set(sources "")
  foreach(dir ${ARG_DIRS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  qv_wrap_modules(deps ${ARG_DEPS})
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${deps})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${deps})
  endif()
endfunction()

function(qv_link_whole target)
  qv_wrap_modules(wrapped ${ARGN})
  target_link_libraries(${target} PRIVATE ${wrapped})
endfunction()

# One test program per folder of tests/, registered with CTest case by case. Tests run in parallel, so the
# software GL driver gets two threads each rather than one per core.
function(qv_test name)
  cmake_parse_arguments(ARG "" "" "DIRS;LIBS" ${ARGN})
  set(sources "")
  foreach(dir ${ARG_DIRS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  qv_link_whole(${name} ${ARG_LIBS})
  target_link_libraries(${name} PRIVATE GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    QV_TEST_ASSETS="${CMAKE_SOURCE_DIR}/assets"
    QV_TEST_DATA="${CMAKE_SOURCE_DIR}/tests/data"
    QV_BINARY_DIR="${CMAKE_BINARY_DIR}")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 120 TEST_PREFIX "${name}."
    PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=offscreen;ALSOFT_DRIVERS=null;LP_NUM_THREADS=2;QV_ASSETS=${CMAKE_SOURCE_DIR}/assets")
endfunction()
include(GoogleTest)
