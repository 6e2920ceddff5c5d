# Makes JUCE 8 available, from a checkout (QUORL_JUCE_DIR) or from what scripts/setup unpacked,
# and sets QUORL_JUCE_LIBRARIES to the system libraries that this copy of JUCE needs.

set(QUORL_JUCE_DIR "" CACHE PATH "A JUCE 8 checkout. Empty: the copy that scripts/setup unpacked into .deps/")

if(QUORL_JUCE_DIR)
    add_subdirectory("${QUORL_JUCE_DIR}" juce EXCLUDE_FROM_ALL)
    return()
endif()

set(juce_prefix "${PROJECT_SOURCE_DIR}/.deps/juce/usr")
file(GLOB juce_cmake_dir "${juce_prefix}/lib/*/cmake/JUCE-8*")

if(NOT juce_cmake_dir)
    message(FATAL_ERROR "JUCE 8 was not found. Run scripts/setup, or set QUORL_JUCE_DIR to a JUCE 8 checkout.")
endif()

# The package's JUCEConfig.cmake has fixed paths and helpers built for a newer libc, so it is bypassed.
set(JUCE_MODULES_DIR "${juce_prefix}/share/juce/modules" CACHE INTERNAL "")
include("${juce_cmake_dir}/JUCEModuleSupport.cmake")

# JUCE_USE_CURL and JUCE_WEB_BROWSER are off, so JUCE's search for curl, WebKit and GTK, which would
# report each of them missing, is answered in advance with empty targets.
foreach(unused IN ITEMS JUCE_CURL_LINUX_DEPS JUCE_BROWSER_LINUX_DEPS)
    add_library(juce::pkgconfig_${unused} INTERFACE IMPORTED)
endforeach()

include("${juce_cmake_dir}/JUCEUtils.cmake")

foreach(module IN ITEMS core events data_structures graphics gui_basics gui_extra
                        audio_basics audio_formats audio_processors audio_plugin_client dsp)
    juce_add_module("${JUCE_MODULES_DIR}/juce_${module}" ALIAS_NAMESPACE juce)
endforeach()

# Debian strips the bundled copies of these.
find_package(PNG REQUIRED)
find_package(JPEG REQUIRED)
find_package(ZLIB REQUIRED)
set(QUORL_JUCE_LIBRARIES PNG::PNG JPEG::JPEG ZLIB::ZLIB)
