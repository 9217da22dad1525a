# Qt's headers, compiled once per build (clang).
#
# A source spends about half of its compile time parsing Qt's headers (<QtTest> alone brings all
# of QtCore): with a precompiled header of them, a test source compiles in about half the time,
# and the back end's too. gcc gains a tenth from one (it reads a 200 MB header whole for every
# source), so a gcc build does without, and scripts/ build with clang.
# The header holds no QtTest header: those read the QT_*_LIB and QT_TESTCASE_* macros, which
# differ from target to target, and clang takes a precompiled header only where the macros it was
# made with have the same values. Nothing of the project is in it, so no change to the project
# rebuilds it.
#
# orvane_add_qt_pch(<name>) makes the header with the flags of the folder it is called in;
# orvane_use_qt_pch(<name> <folder> [SKIP_MOC]) has the targets below <folder> use it.

set(ORVANE_QT_PCH_HEADERS
    <algorithm> <array> <atomic> <cmath> <cstdint> <cstring> <functional> <limits> <map>
    <memory> <optional> <thread> <utility> <vector>
    <QtCore/QtCore>
    <QtNetwork/QLocalSocket> <QtSerialPort/QSerialPort>
    <QtQml/QJSEngine> <QtQml/QJSValue> <QtQml/QQmlEngine> <QtQml/QQmlComponent>)
set(ORVANE_QT_PCH_LIBS Qt6::Network Qt6::SerialPort Qt6::Qml)
if(ORVANE_APP)
    list(APPEND ORVANE_QT_PCH_HEADERS
        <QtGui/QGuiApplication> <QtGui/QWindow> <QtGui/QImage> <QtGui/QPixmap> <QtGui/QIcon>
        <QtGui/QColor> <QtGui/QRegion> <QtGui/QVector4D> <QtGui/QKeyEvent> <QtGui/QPainter>
        <QtWidgets/QApplication> <QtWidgets/QWidget> <QtWidgets/QSizePolicy>
        <QtQml/QQmlApplicationEngine> <QtQml/QQmlContext>
        <QtQuick/QQuickItem> <QtQuick/QQuickWindow> <QtQuick/QQuickView>)
    list(APPEND ORVANE_QT_PCH_LIBS Qt6::Gui Qt6::Widgets Qt6::Quick)
endif()

function(orvane_add_qt_pch name)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        return()
    endif()
    set(source ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "// Generated: the target that makes a precompiled header.\n")
    add_library(${name} OBJECT ${source})
    # Made with the macros every user has (QtCore's), and only the include folders of the other
    # modules.
    target_link_libraries(${name} PRIVATE Qt6::Core)
    foreach(lib ${ORVANE_QT_PCH_LIBS})
        target_include_directories(${name} SYSTEM PRIVATE $<TARGET_PROPERTY:${lib},INTERFACE_INCLUDE_DIRECTORIES>)
    endforeach()
    orvane_warnings(${name})
    target_precompile_headers(${name} PRIVATE ${ORVANE_QT_PCH_HEADERS})
endfunction()

# The targets defined in a folder and the folders below it.
function(orvane_targets_below dir out)
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    foreach(sub ${subdirs})
        orvane_targets_below(${sub} more)
        list(APPEND targets ${more})
    endforeach()
    set(${out} ${targets} PARENT_SCOPE)
endfunction()

# Every executable and library below <folder> that links something (Qt) and compiles a source of
# the project's own with the header's options uses it. A target with options of its own (an
# optimised tool) keeps compiling without it: a precompiled header is valid only with the flags
# it was made with (clang stops with an error where it is not). With SKIP_MOC, moc's output for
# the targets' headers, mostly empty in the tests, compiles without it: loading it costs more.
function(orvane_use_qt_pch name dir)
    cmake_parse_arguments(ARG "SKIP_MOC" "" "" ${ARGN})
    if(NOT TARGET ${name})
        return()
    endif()
    get_target_property(pch_options ${name} COMPILE_OPTIONS)
    orvane_targets_below(${dir} targets)
    foreach(target ${targets})
        get_target_property(type ${target} TYPE)
        get_target_property(libs ${target} LINK_LIBRARIES)
        get_target_property(options ${target} COMPILE_OPTIONS)
        if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY)$" OR NOT libs OR NOT "${options}" STREQUAL "${pch_options}")
            continue()
        endif()
        get_target_property(sources ${target} SOURCES)
        get_target_property(source_dir ${target} SOURCE_DIR)
        set(own FALSE)
        foreach(source ${sources})
            if(NOT source MATCHES "\\.cpp$")
                continue()
            endif()
            if(NOT IS_ABSOLUTE ${source})
                set(source ${source_dir}/${source})
            endif()
            if(source MATCHES "^${PROJECT_SOURCE_DIR}/" AND NOT source MATCHES "^${PROJECT_BINARY_DIR}/")
                set(own TRUE)
            endif()
        endforeach()
        if(NOT own)
            continue()
        endif()
        target_precompile_headers(${target} REUSE_FROM ${name})
        if(ARG_SKIP_MOC)
            get_target_property(binary_dir ${target} BINARY_DIR)
            set_source_files_properties(${binary_dir}/${target}_autogen/mocs_compilation.cpp
                TARGET_DIRECTORY ${target} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
        endif()
    endforeach()
endfunction()

# The QML documents compiled ahead of time: qmlcachegen's C++ includes QtQml's headers and
# QtCore's, which take over half of each file's compile time. Every target below <folder> that
# compiles such a file uses the header, whatever else it compiles (all of it generated).
function(orvane_use_qt_pch_for_qml name dir)
    if(NOT TARGET ${name})
        return()
    endif()
    orvane_targets_below(${dir} targets)
    foreach(target ${targets})
        get_target_property(type ${target} TYPE)
        if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY)$")
            continue()
        endif()
        get_target_property(sources ${target} SOURCES)
        if("${sources}" MATCHES "/qmlcache/[^;]*\\.cpp")
            get_target_property(reused ${target} PRECOMPILE_HEADERS_REUSE_FROM)
            if(NOT reused)
                target_precompile_headers(${target} REUSE_FROM ${name})
            endif()
        endif()
    endforeach()
endfunction()
