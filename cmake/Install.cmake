# Run by `cmake --install`: puts the plug-in, the skin and the example preset into the user's own folders.
cmake_policy(VERSION 3.22)

if(CMAKE_HOST_WIN32)
    file(TO_CMAKE_PATH "$ENV{USERPROFILE}" home)
    file(TO_CMAKE_PATH "$ENV{LOCALAPPDATA}/Programs/Common/VST3" vst3_folder)
elseif(CMAKE_HOST_APPLE)
    set(home "$ENV{HOME}")
    set(vst3_folder "${home}/Library/Audio/Plug-Ins/VST3")
else()
    set(home "$ENV{HOME}")
    set(vst3_folder "${home}/.vst3")
endif()

# The same rule by which JUCE finds the Documents folder at run time.
set(documents "${home}/Documents")

if(EXISTS "${home}/.config/user-dirs.dirs")
    file(STRINGS "${home}/.config/user-dirs.dirs" line ENCODING UTF-8 REGEX "^ *XDG_DOCUMENTS_DIR" LIMIT_COUNT 1)
    string(REGEX REPLACE "^[^=]*= *\"?([^\"]*)\"? *$" "\\1" configured "${line}")
    string(REPLACE "$HOME" "${home}" configured "${configured}")

    if(IS_DIRECTORY "${configured}")
        set(documents "${configured}")
    endif()
endif()

set(product_folder "${documents}/Varlo/Quorl")

# The hashes of all that was ever installed. A file whose hash is not among them is the user's.
set(record "${product_folder}/.installed")
set(installed_hashes "")

if(EXISTS "${record}")
    file(STRINGS "${record}" installed_hashes)
endif()

function(install_unless_changed from pattern to)
    file(GLOB_RECURSE names RELATIVE "${from}" "${from}/${pattern}")

    foreach(name IN LISTS names)
        file(SHA256 "${from}/${name}" new_hash)
        set(old_hash "${new_hash}")

        if(EXISTS "${to}/${name}")
            file(SHA256 "${to}/${name}" old_hash)
        endif()

        if(NOT old_hash STREQUAL new_hash AND NOT "${old_hash} ${name}" IN_LIST installed_hashes)
            message(STATUS "Keeping your own ${to}/${name}")
            continue()
        endif()

        configure_file("${from}/${name}" "${to}/${name}" COPYONLY)

        if(NOT "${new_hash} ${name}" IN_LIST installed_hashes)
            file(APPEND "${record}" "${new_hash} ${name}\n")
        endif()
    endforeach()

    message(STATUS "Installed: ${to}")
endfunction()

install_unless_changed("${QUORL_RESOURCES}/skin" "*.png" "${product_folder}/Skin/images")
install_unless_changed("${QUORL_RESOURCES}/presets" "*.vrl" "${product_folder}/PluginPresets")

# Removed first, so that a workstation which has the old binary loaded keeps its copy.
file(REMOVE_RECURSE "${vst3_folder}/Quorl.vst3")
file(COPY "${QUORL_VST3_BUNDLE}" DESTINATION "${vst3_folder}")
message(STATUS "Installed: ${vst3_folder}/Quorl.vst3")
