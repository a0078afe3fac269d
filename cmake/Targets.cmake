# How folders list their files, and how those lists become targets.

# Called by each folder's CMakeLists.txt with its own sources, templates and assets.
macro(velmora_sources)
    foreach(file IN ITEMS ${ARGN})
        list(APPEND collected_files ${CMAKE_CURRENT_LIST_DIR}/${file})
    endforeach()
endmacro()

# Sets `result` to the files listed in and below `folder`, leaving out the calling list.
function(velmora_collect result folder)
    get_filename_component(folder ${folder} ABSOLUTE)
    file(GLOB_RECURSE lists CONFIGURE_DEPENDS ${folder}/CMakeLists.txt)
    list(REMOVE_ITEM lists ${CMAKE_CURRENT_LIST_FILE})
    list(FILTER lists EXCLUDE REGEX "/node_modules/")
    set(collected_files "")
    foreach(list IN LISTS lists)
        include(${list})
    endforeach()
    list(REMOVE_DUPLICATES collected_files)
    set(${result} ${collected_files} PARENT_SCOPE)
endfunction()

# Defines a target that only compiles `header` ahead of time, for others to reuse.
function(velmora_add_precompiled_header target header)
    set(source ${CMAKE_CURRENT_BINARY_DIR}/${target}.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "")
    add_library(${target} OBJECT ${source})
    set_target_properties(${target} PROPERTIES AUTOMOC OFF)
    target_link_libraries(${target} PRIVATE velmora-qt)
    cmake_path(GET header FILENAME name)
    cmake_path(GET header PARENT_PATH folder)
    target_include_directories(${target} PRIVATE ${folder})
    target_precompile_headers(${target} PRIVATE <${name}>)

    # A precompiled header holds the build folder's path. ccache compares this sum in its place.
    file(SHA256 ${header} sum)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${header})
    file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${target}.dir/cmake_pch.hxx.pch.sum
        CONTENT "${sum} ${Qt6_VERSION} ${CMAKE_CXX_COMPILER_VERSION}")
endfunction()

add_library(velmora-qt INTERFACE)
target_include_directories(velmora-qt INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(velmora-qt INTERFACE Qt6::Core Qt6::Gui Qt6::Qml Qt6::Quick Qt6::Network)
velmora_add_precompiled_header(velmora-pch ${PROJECT_SOURCE_DIR}/cmake/Precompiled.h)

# Gives a target the common Qt modules and the precompiled header.
function(velmora_use_qt target)
    target_link_libraries(${target} PUBLIC velmora-qt)
    target_precompile_headers(${target} REUSE_FROM velmora-pch)
endfunction()

# Makes a static library and the QML module Velmora.<folder> of everything listed below `folder`.
# Templates and assets are flattened: a QML file in a sub-folder would not see its module's singletons.
function(velmora_add_layer target folder)
    cmake_parse_arguments(PARSE_ARGV 2 layer "" "" "IMPORTS;LINKS")
    velmora_collect(files ${folder})
    set(sources "")
    set(templates "")
    set(assets "")
    set(header_folders "")
    foreach(file IN LISTS files)
        cmake_path(GET file FILENAME name)
        cmake_path(GET file PARENT_PATH parent)
        if(name MATCHES "\\.(h|cpp)$")
            list(APPEND sources ${file})
            list(APPEND header_folders ${parent})
            continue()
        endif()
        set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS ${name})
        if(NOT name MATCHES "\\.(qml|js)$")
            list(APPEND assets ${file})
            continue()
        endif()
        list(APPEND templates ${file})
        file(STRINGS ${file} singleton REGEX "^pragma Singleton" LIMIT_COUNT 1)
        if(singleton)
            set_source_files_properties(${file} PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
        endif()
    endforeach()

    set(ahead_of_time NO_CACHEGEN)
    if(CMAKE_BUILD_TYPE STREQUAL "Release")
        set(ahead_of_time "")
    endif()

    qt_add_library(${target} STATIC ${sources})
    velmora_use_qt(${target})
    target_link_libraries(${target} PUBLIC ${layer_LINKS})
    # The native code that Qt 6.4 generates for a binding to a list of objects crashes.
    set_target_properties(${target} PROPERTIES QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
    qt_add_qml_module(${target}
        URI Velmora.${folder}
        VERSION 1.0
        RESOURCE_PREFIX /qt/qml
        OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml/Velmora/${folder}
        IMPORT_PATH ${PROJECT_BINARY_DIR}/qml
        DEPENDENCIES QtQuick
        IMPORTS ${layer_IMPORTS}
        QML_FILES ${templates}
        RESOURCES ${assets}
        ${ahead_of_time})

    # The generated type registration includes headers by their bare names.
    list(REMOVE_DUPLICATES header_folders)
    set(registration ${CMAKE_CURRENT_BINARY_DIR}/${target}_qmltyperegistrations.cpp)
    set_property(SOURCE ${registration} APPEND PROPERTY INCLUDE_DIRECTORIES ${header_folders})
    set_property(SOURCE ${registration} APPEND PROPERTY COMPILE_OPTIONS -g0)
endfunction()
