# A module is a few folders of sources (or named files) built as one static library, so a facility and its
# tests build without the rest of the game.
#
# A module sees only its own headers and those of the modules it depends on: each gets an include root of its
# own under the build tree, holding links to its folders under their paths in src/, so an include of a module
# it does not depend on fails to build.
function(qv_module name)
  cmake_parse_arguments(ARG "" "" "DIRS;FILES;DEPS" ${ARGN})
  set(sources "")
  foreach(dir ${ARG_DIRS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  foreach(file ${ARG_FILES})
    list(APPEND sources ${CMAKE_SOURCE_DIR}/${file})
  endforeach()
  set(headers "")
  foreach(file ${ARG_FILES})
    string(REGEX REPLACE "\\.cpp$" ".h" header ${file})
    if(EXISTS ${CMAKE_SOURCE_DIR}/${header})
      list(APPEND headers ${header})
    endif()
  endforeach()
  qv_include_root(${name} root ${ARG_DIRS} ${headers})
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${root})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${root})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# Links each path of src/ (a folder or a header) into the module's own include root, returned in out_root.
function(qv_include_root name out_root)
  set(root ${CMAKE_BINARY_DIR}/include/${name})
  # Made afresh at each configure, so a folder moved away leaves no link behind.
  file(REMOVE_RECURSE ${root})
  foreach(path ${ARGN})
    file(RELATIVE_PATH inside ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/${path})
    get_filename_component(parent ${root}/${inside} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${path} ${root}/${inside} SYMBOLIC)
  endforeach()
  set(${out_root} ${root} PARENT_SCOPE)
endfunction()

# One test program per folder of tests/, registered with CTest case by case. Tests run in parallel, so the
# software GL driver gets two threads each rather than one per core.
#
# TYPES says what the program registers before its tests run (tests/setup): "engine" the engine's types,
# "game" the engine's and the game's, "own" whatever the program's RegisterTestTypes() registers. Without
# TYPES nothing is registered.
function(qv_test name)
  cmake_parse_arguments(ARG "" "TYPES" "DIRS;LIBS;SERIAL" ${ARGN})
  set(sources "")
  foreach(dir ${ARG_DIRS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock)
  set(setup ${CMAKE_SOURCE_DIR}/tests/setup)
  if(NOT ARG_TYPES)
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  elseif(ARG_TYPES STREQUAL "engine")
    target_sources(${name} PRIVATE ${setup}/TestMain.cpp ${setup}/TestComponents.cpp ${setup}/EngineTestTypes.cpp)
    target_link_libraries(${name} PRIVATE qv_platform)
  elseif(ARG_TYPES STREQUAL "game")
    target_sources(${name} PRIVATE ${setup}/TestMain.cpp ${setup}/TestComponents.cpp ${setup}/GameTestTypes.cpp)
    target_link_libraries(${name} PRIVATE quorvex_app)
  elseif(ARG_TYPES STREQUAL "own")
    target_sources(${name} PRIVATE ${setup}/TestMain.cpp ${setup}/TestComponents.cpp)
    target_link_libraries(${name} PRIVATE qv_platform)
  else()
    message(FATAL_ERROR "qv_test(${name}): TYPES must be engine, game or own, not '${ARG_TYPES}'")
  endif()
  target_compile_definitions(${name} PRIVATE
    QV_TEST_ASSETS="${CMAKE_SOURCE_DIR}/assets"
    QV_TEST_DATA="${CMAKE_SOURCE_DIR}/tests/data"
    QV_BINARY_DIR="${CMAKE_BINARY_DIR}")
  # Test discovery spreads a list-valued property into name and value pairs, so the environment is set by a
  # script of its own that ctest reads after the discovered tests.
  set(environment "SDL_VIDEODRIVER=offscreen;ALSOFT_DRIVERS=null;LP_NUM_THREADS=2;QV_ASSETS=${CMAKE_SOURCE_DIR}/assets")
  set(environment_script "${CMAKE_CURRENT_BINARY_DIR}/${name}_environment.cmake")
  if(NOT ARG_SERIAL)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 120 TEST_PREFIX "${name}." TEST_LIST ${name}_TESTS)
  else()
    # SERIAL names gtest filter patterns of tests held to the wall clock: they run alone, so a loaded
    # machine cannot make them late.
    list(JOIN ARG_SERIAL ":" serial_filter)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 120 TEST_PREFIX "${name}." TEST_FILTER "-${serial_filter}"
      TEST_LIST ${name}_TESTS)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 120 TEST_PREFIX "${name}." TEST_FILTER "${serial_filter}"
      TEST_LIST ${name}_SERIAL_TESTS PROPERTIES RUN_SERIAL TRUE)
    list(TRANSFORM ARG_SERIAL REPLACE "\\.\\*$" "" OUTPUT_VARIABLE serial_suites)
    list(JOIN serial_suites "|" serial_regex)
  endif()
  file(WRITE ${environment_script}
    "if(${name}_TESTS OR ${name}_SERIAL_TESTS)\n"
    "  set_tests_properties(\${${name}_TESTS} \${${name}_SERIAL_TESTS} PROPERTIES ENVIRONMENT [==[${environment}]==])\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${environment_script})
  add_test(NAME ${name}.TestsRunAsRegistered
    COMMAND ${CMAKE_COMMAND} -D CTEST=${CMAKE_CTEST_COMMAND} -D BUILD_DIR=${CMAKE_BINARY_DIR}
            -D "PROGRAM=${name}" -D "SERIAL=${serial_regex}" -P ${CMAKE_SOURCE_DIR}/cmake/CheckTestProperties.cmake)
endfunction()
include(GoogleTest)
