# Compiler settings that hold for the whole build, and the warnings for our own files.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

option(QUORL_WARNINGS_AS_ERRORS "Fail the build on a warning in our own code" OFF)
set(QUORL_SANITIZERS "" CACHE STRING "What to pass to -fsanitize=")

find_program(QUORL_CCACHE ccache)

if(QUORL_CCACHE)
    set(CMAKE_C_COMPILER_LAUNCHER "${QUORL_CCACHE}")
    set(CMAKE_CXX_COMPILER_LAUNCHER "${QUORL_CCACHE}")
endif()

# The per-sample steps of juce_dsp live in its own translation unit; only LTO can inline them.
include(CheckIPOSupported)
check_ipo_supported(RESULT CMAKE_INTERPROCEDURAL_OPTIMIZATION_RELEASE LANGUAGES CXX)

if(MSVC)
    set(QUORL_WARNINGS /W4 $<$<BOOL:${QUORL_WARNINGS_AS_ERRORS}>:/WX>)
else()
    set(QUORL_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion -Wfloat-equal
                       -Woverloaded-virtual $<$<BOOL:${QUORL_WARNINGS_AS_ERRORS}>:-Werror>)

    # Fused multiply-adds would make the sound depend on the processor.
    add_compile_options(-ffp-contract=off)

    # For the four-character codes of the VST3 SDK.
    add_compile_options(-Wno-multichar)
endif()

if(QUORL_SANITIZERS)
    add_compile_options(-fsanitize=${QUORL_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${QUORL_SANITIZERS})
endif()

# Adds our own files to a target. The warnings go on the files, since JUCE's sources share the target.
function(quorl_add_sources target)
    list(TRANSFORM ARGN PREPEND "${CMAKE_CURRENT_SOURCE_DIR}/" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${patterns})
    target_sources(${target} PRIVATE ${files})
    set_source_files_properties(${files} PROPERTIES COMPILE_OPTIONS "${QUORL_WARNINGS}")
endfunction()
