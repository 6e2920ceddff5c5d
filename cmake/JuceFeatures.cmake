# Which calls the JUCE that was found offers, where newer JUCE 8 deprecates a call in favour of one that older
# copies lack. Each check compiles the very file that uses the newer call, and is made again when that file or
# JUCE's declaration of the call changes.

include(CheckCXXSourceCompiles)

# Defines QUORL_JUCE_HAS_WRITER_OPTIONS in WaveWriter.cpp: 1 if it compiles with the writer call that takes options.
function(quorl_check_writer_options)
    set(source "${PROJECT_SOURCE_DIR}/source/host/WaveWriter.cpp")
    file(SHA256 "${source}" source_hash)
    file(SHA256 "${JUCE_MODULES_DIR}/juce_audio_formats/format/juce_AudioFormat.h" juce_hash)

    if(NOT QUORL_WRITER_OPTIONS_CHECKED_FOR STREQUAL "${source_hash} ${juce_hash}")
        unset(QUORL_JUCE_HAS_WRITER_OPTIONS CACHE)
    endif()

    file(READ "${source}" code)
    set(CMAKE_REQUIRED_INCLUDES "${PROJECT_SOURCE_DIR}/source" "${JUCE_MODULES_DIR}")
    set(CMAKE_REQUIRED_DEFINITIONS -DJUCE_GLOBAL_MODULE_SETTINGS_INCLUDED=1 -DQUORL_JUCE_HAS_WRITER_OPTIONS=1)
    set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
    check_cxx_source_compiles("${code}" QUORL_JUCE_HAS_WRITER_OPTIONS)
    set(QUORL_WRITER_OPTIONS_CHECKED_FOR "${source_hash} ${juce_hash}" CACHE INTERNAL "")

    set_property(SOURCE "${source}" APPEND PROPERTY COMPILE_DEFINITIONS
                 QUORL_JUCE_HAS_WRITER_OPTIONS=$<BOOL:${QUORL_JUCE_HAS_WRITER_OPTIONS}>)
endfunction()

quorl_check_writer_options()
