# The cross build for the target: libtarnaby.so from the same modules and flags as the desktop's, and the tests that
# run there without a window or GL. It builds no host, tool or asset: the tests read those of the native build.
set(native_build ${PROJECT_SOURCE_DIR}/build)

# The target's libraries are Debian's builds for it, unpacked by scripts/arm-sysroot.sh rather than installed: the
# multiarch packages would hold the host's own C library and zlib to the target's versions. The cross compiler brings
# the C and C++ runtimes, so the folder is no --sysroot; pkg-config alone is pointed at it.
set(sysroot ${PROJECT_BINARY_DIR}/sysroot)
if(NOT EXISTS ${sysroot}/.complete)
    message(FATAL_ERROR "The libraries for the target are missing: run scripts/arm-sysroot.sh ${sysroot}")
endif()
set(multiarch ${CMAKE_SYSTEM_PROCESSOR}-linux-gnu)
# What a native compiler would search by itself.
set(CMAKE_CXX_STANDARD_INCLUDE_DIRECTORIES ${sysroot}/usr/include/${multiarch} ${sysroot}/usr/include)
set(ENV{PKG_CONFIG_SYSROOT_DIR} ${sysroot})
set(ENV{PKG_CONFIG_LIBDIR} ${sysroot}/usr/lib/${multiarch}/pkgconfig:${sysroot}/usr/share/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")
include(cmake/Libraries.cmake)
tarnaby_find_libraries(httplib=cpp-httplib) # the tests' server

# The libraries' own dependencies are found there at link time; the test programs also find them there when they run,
# through an old-style search path, which serves the libraries that they load in turn. The library has no search path
# of its own: the app that loads it brings what it needs.
set(search_path ${sysroot}/usr/lib/${multiarch}:${sysroot}/lib/${multiarch})
set(CMAKE_SKIP_BUILD_RPATH ON)
add_link_options(LINKER:-rpath-link,${search_path})
string(APPEND CMAKE_EXE_LINKER_FLAGS " -Wl,--disable-new-dtags -Wl,-rpath,${search_path}")

# The app's Java machine loads the library, which links none. JNI's headers are the same on every Linux.
find_package(Java REQUIRED COMPONENTS Development)
file(REAL_PATH ${Java_JAVAC_EXECUTABLE} javac)
string(REGEX REPLACE "/bin/javac$" "" java_home ${javac})
add_library(JNI::JNI INTERFACE IMPORTED)
target_include_directories(JNI::JNI SYSTEM INTERFACE ${java_home}/include ${java_home}/include/linux)
include(cmake/JavaClasses.cmake)

add_subdirectory(engine)
add_subdirectory(Classes)
add_subdirectory(tools/board_sim)

# The asset compiler's writers, with which the readers' tests make their files.
set(assetc tools/assetc)
add_library(asset_writers STATIC
    ${assetc}/animation/ClipFile.cpp
    ${assetc}/core/ByteWriter.cpp
    ${assetc}/gamedata/GameDataFile.cpp
    ${assetc}/gamedata/SceneFiles.cpp
    ${assetc}/guides/TeachFile.cpp
    ${assetc}/particle/ParticleFileWriter.cpp
    ${assetc}/particle/PresetFile.cpp)
target_link_libraries(asset_writers PUBLIC platform vornCore)
# Their files also hold the compiler's steps, which the tests do not call, so the linker may drop them.
target_compile_options(asset_writers PRIVATE -ffunction-sections)
target_link_options(asset_writers INTERFACE LINKER:--gc-sections)

set(googletest /usr/src/googletest)
add_library(gmock STATIC ${googletest}/googletest/src/gtest-all.cc ${googletest}/googlemock/src/gmock-all.cc)
target_include_directories(gmock PRIVATE ${googletest}/googletest ${googletest}/googlemock)
target_compile_options(gmock PRIVATE -w)
add_library(gmock_main STATIC ${googletest}/googlemock/src/gmock_main.cc)
add_library(GTest::gmock ALIAS gmock)
add_library(GTest::gmock_main ALIAS gmock_main)
target_link_libraries(gmock_main PUBLIC gmock)

add_custom_target(tests)
tarnaby_test_support(${native_build})
add_library(test_net STATIC tests/support/net/LoopbackServer.cpp)
target_link_libraries(test_net PUBLIC test_support PRIVATE PkgConfig::httplib)

add_subdirectory(tests/board)
tarnaby_tests(engine-core FOLDERS tests/engine/core LINK engine_core)
# The store on a real SQLite file, and the HTTP client against a server on loopback.
tarnaby_tests(engine-io FOLDERS tests/engine/io LINK engine_io test_net)
# The level-event reports and the service client, which go out through the HTTP client.
tarnaby_tests(platform FOLDERS tests/platform/reports tests/platform/service LINK platform test_net)
tarnaby_tests(readers
              FOLDERS tests/vornCore/ai tests/vornCore/base tests/vornCore/data tests/vornCore/language
                      tests/vornCore/shipped tests/vornCore/sound
              LINK asset_writers)
# The readers' tests among those of the parts that draw.
target_sources(readers-tests PRIVATE
    tests/engine/scene/NodeFileDataTest.cpp
    tests/engine/tilemap/TmxDataTest.cpp
    tests/platform/util/ZipToolsTest.cpp
    tests/vornCore/animation/ClipFileTest.cpp
    tests/vornCore/gameData/EditorDataManagerTest.cpp
    tests/vornCore/gameData/SceneCommonDataManagerTest.cpp
    tests/vornCore/map/MapDataTest.cpp
    tests/vornCore/object/SceneFileTest.cpp
    tests/vornCore/particle/ParticleFileTest.cpp
    tests/vornCore/resource/ResourceConfigTest.cpp
    tests/vornCore/ui/RichMarkupTest.cpp
    tests/vornCore/ui/teach/TeachDataTest.cpp)

foreach(levels build/Soak/data/levels.json build/Resources/data/levels.json)
    add_test(NAME board.SameDigests.${levels}
             COMMAND ${PROJECT_SOURCE_DIR}/tests/board/same-digests.sh ${PROJECT_SOURCE_DIR}/${levels}
                     ${native_build}/bin/board-sim ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:board-sim>)
endforeach()

# The target's library offers the app the same entry and native methods as the desktop's.
add_test(NAME library.SameExports
         COMMAND ${PROJECT_SOURCE_DIR}/tests/platform/same-exports.sh ${native_build}/lib/libtarnaby.so
                 $<TARGET_FILE:tarnaby_library>)
