# Warnings on our own code (errors when TAVIK_WARNINGS_AS_ERRORS is on); sanitizers when asked for.
# Paths of the source and build trees are written relative into the objects (file names in
# messages, debug information), so that no binary carries where it was built.
function(tavik_compile_options target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic
                                             -ffile-prefix-map=${CMAKE_BINARY_DIR}=.
                                             -ffile-prefix-map=${CMAKE_SOURCE_DIR}=.)
    if(TAVIK_WARNINGS_AS_ERRORS)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
    if(TAVIK_SANITIZE)
        target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer
                                                 -fno-sanitize-recover=undefined)
        target_link_options(${target} PUBLIC -fsanitize=address,undefined)
    endif()
    if(TAVIK_FUZZ)
        # Every library the fuzzers link is instrumented for coverage and checked by the
        # sanitizers; only the fuzzers themselves link libFuzzer's main.
        target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link,address,undefined
                                                 -fno-sanitize-recover=undefined
                                                 -fno-omit-frame-pointer)
        target_link_options(${target} PUBLIC -fsanitize=address,undefined)
    endif()
endfunction()

# A static library made of every .cpp under the given folders. LIBS are public (their headers
# reach the library's users), PRIVATE_LIBS only link.
function(tavik_glob_library name)
    cmake_parse_arguments(ARG "RECURSE" "" "DIRS;LIBS;PRIVATE_LIBS" ${ARGN})
    set(sources)
    foreach(dir ${ARG_DIRS})
        if(ARG_RECURSE)
            file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
        else()
            file(GLOB found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
        endif()
        list(APPEND sources ${found})
    endforeach()
    if(NOT sources)
        message(FATAL_ERROR "${name}: no source under ${ARG_DIRS}")
    endif()
    set_property(GLOBAL APPEND PROPERTY TAVIK_CLAIMED_DIRS ${ARG_DIRS})
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_LIBS} PRIVATE ${ARG_PRIVATE_LIBS})
    tavik_compile_options(${name})
endfunction()

# A GoogleTest program made of every .cpp under the given test folders, its cases registered
# with CTest under the given label.
function(tavik_glob_test name)
    cmake_parse_arguments(ARG "" "LABEL" "DIRS;LIBS" ${ARGN})
    set(sources)
    foreach(dir ${ARG_DIRS})
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${dir}/*.cpp)
        list(APPEND sources ${found})
    endforeach()
    if(NOT sources)
        message(FATAL_ERROR "${name}: no test under ${ARG_DIRS}")
    endif()
    list(TRANSFORM ARG_DIRS PREPEND tests/)
    set_property(GLOBAL APPEND PROPERTY TAVIK_CLAIMED_DIRS ${ARG_DIRS})
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} tavik_test_support GTest::gtest GTest::gmock
                                          GTest::gtest_main)
    tavik_compile_options(${name})
    gtest_discover_tests(${name} PROPERTIES LABELS ${ARG_LABEL} DISCOVERY_TIMEOUT 60)
endfunction()

# Fails when a folder under `root` holds C++ sources that no library or test program builds: a
# folder left out of the lists would drop its code or its tests silently. `nested` folders are
# looked into one level deeper (platform/engine, tests/platform/store).
function(tavik_check_claimed root)
    cmake_parse_arguments(ARG "" "" "IGNORE;NESTED" ${ARGN})
    get_property(claimed GLOBAL PROPERTY TAVIK_CLAIMED_DIRS)
    if(root STREQUAL ".")
        set(pattern ${CMAKE_SOURCE_DIR}/*)
    else()
        set(pattern ${CMAKE_SOURCE_DIR}/${root}/*)
    endif()
    file(GLOB entries LIST_DIRECTORIES true RELATIVE ${CMAKE_SOURCE_DIR} ${pattern})
    foreach(entry ${entries})
        if(NOT IS_DIRECTORY ${CMAKE_SOURCE_DIR}/${entry} OR entry IN_LIST ARG_IGNORE)
            continue()
        endif()
        # A build tree inside the source tree, whatever its name (`cmake -B rel`), holds CMake's
        # own probe sources.
        set(entry_dir ${CMAKE_SOURCE_DIR}/${entry})
        cmake_path(IS_PREFIX entry_dir ${CMAKE_BINARY_DIR} NORMALIZE inside_build)
        if(inside_build OR EXISTS ${CMAKE_SOURCE_DIR}/${entry}/CMakeCache.txt)
            continue()
        endif()
        if(entry IN_LIST ARG_NESTED)
            tavik_check_claimed(${entry})
            continue()
        endif()
        file(GLOB_RECURSE found ${CMAKE_SOURCE_DIR}/${entry}/*.cpp)
        if(found AND NOT entry IN_LIST claimed)
            message(FATAL_ERROR "${entry}/ holds sources that no library or test program builds")
        endif()
    endforeach()
endfunction()
