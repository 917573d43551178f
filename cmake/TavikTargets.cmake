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
endfunction()

# A library made of every .cpp under the given folders (a folder may be empty or missing while the
# code that fills it has not landed yet: the library is then an interface target).
function(tavik_glob_library name)
    cmake_parse_arguments(ARG "RECURSE" "" "DIRS;LIBS" ${ARGN})
    set(sources)
    foreach(dir ${ARG_DIRS})
        if(ARG_RECURSE)
            file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
        else()
            file(GLOB found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
        endif()
        list(APPEND sources ${found})
    endforeach()
    if(sources)
        add_library(${name} STATIC ${sources})
        target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
        target_link_libraries(${name} PUBLIC ${ARG_LIBS})
        tavik_compile_options(${name})
    else()
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
        target_link_libraries(${name} INTERFACE ${ARG_LIBS})
    endif()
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
        return()
    endif()
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} tavik_test_support GTest::gtest GTest::gmock
                                          GTest::gtest_main)
    tavik_compile_options(${name})
    gtest_discover_tests(${name} PROPERTIES LABELS ${ARG_LABEL} DISCOVERY_TIMEOUT 60)
endfunction()
