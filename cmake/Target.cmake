# The cross build for the target: libtarnaby.so from the same modules and flags as the desktop's, the driver as its
# host, and the tests, run under the emulator. It builds no window, sound device, asset compiler or asset: the tests
# read the native build's assets.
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

# The libraries' own dependencies are found there at link time, and by the emulator's loader when the tests run, with
# the software GL driver that draws for them through EGL without a window. The library has no search path of its own:
# the app that loads it brings what it needs.
set(search_path ${sysroot}/usr/lib/${multiarch}:${sysroot}/lib/${multiarch})
set(CMAKE_SKIP_BUILD_RPATH ON)
add_link_options(LINKER:-rpath-link,${search_path})
list(APPEND CMAKE_CROSSCOMPILING_EMULATOR
    -E LD_LIBRARY_PATH=${CMAKE_LIBRARY_OUTPUT_DIRECTORY}:${search_path}
    -E LIBGL_DRIVERS_PATH=${sysroot}/usr/lib/${multiarch}/dri
    -E __EGL_VENDOR_LIBRARY_FILENAMES=${sysroot}/usr/share/glvnd/egl_vendor.d/50_mesa.json
    -E LIBGL_ALWAYS_SOFTWARE=true)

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
    ${assetc}/animation/RigExtras.cpp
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

# The drawing tests and the driver need of the backend, which this build has not, only the context without a window.
# It links no engine of its own: a program has either the static one or the game's library.
add_library(offscreen_context STATIC engine/backend/OffscreenContext.cpp)
target_include_directories(offscreen_context PRIVATE $<TARGET_PROPERTY:engine,INTERFACE_INCLUDE_DIRECTORIES>)
target_compile_definitions(offscreen_context PRIVATE $<TARGET_PROPERTY:engine,INTERFACE_COMPILE_DEFINITIONS>)
target_link_libraries(offscreen_context PUBLIC PkgConfig::egl PkgConfig::gles)
tarnaby_glob(stage_sources "*.cpp" tests/support/stage)
add_library(test_stage STATIC ${stage_sources})
target_link_libraries(test_stage PUBLIC test_support engine offscreen_context)

# The driver plays the game off screen, as a host of the target's library. Of the desktop host it takes all but the
# window and the sound device.
tarnaby_glob(host_sources "*.cpp" host/desktop)
list(FILTER host_sources EXCLUDE REGEX "/(main|Play)\\.cpp$")
add_library(desktop_host STATIC ${host_sources})
target_link_libraries(desktop_host PUBLIC tarnaby_library offscreen_context)
target_compile_definitions(desktop_host PUBLIC TARNABY_VERSION="${PROJECT_VERSION}")
tarnaby_usage_text(desktop_host)
add_custom_target(resources) # read from the native build
add_subdirectory(tools/drive)
# It finds the native build's resources beside its own folder, as it does there.
file(CREATE_LINK ${native_build}/Resources ${PROJECT_BINARY_DIR}/Resources SYMBOLIC)
# For scripts that run the driver by its path.
list(JOIN CMAKE_CROSSCOMPILING_EMULATOR " " emulator)
file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/bin/tarnaby-drive-emulated
     CONTENT "#!/bin/sh\nexec ${emulator} $<TARGET_FILE:tarnaby-drive> \"$@\"\n"
     FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

add_subdirectory(tests/board)
tarnaby_tests(engine-core FOLDERS tests/engine/core LINK engine_core)
# The store on a real SQLite file, and the HTTP client against a server on loopback.
tarnaby_tests(engine-io FOLDERS tests/engine/io LINK engine_io test_net)
# What draws, with the target's software GL, and without the sound or the window, which need the backend.
tarnaby_tests(engine-rig FOLDERS tests/engine/rig LINK test_stage)
tarnaby_tests(engine-scene
              FOLDERS tests/engine/scene tests/engine/action tests/engine/input tests/engine/tilemap LINK test_stage)
tarnaby_tests(engine-render FOLDERS tests/engine/render tests/engine/text LINK test_stage)
tarnaby_tests(engine-particles FOLDERS tests/engine/particles LINK test_stage)
tarnaby_tests(engine-widget FOLDERS tests/engine/widget LINK test_stage)
foreach(suite particle=particle world=storage,ai,object,map,effects)
    string(REGEX REPLACE "[=,]" ";" suite ${suite})
    list(POP_FRONT suite name)
    list(TRANSFORM suite PREPEND tests/vornCore/)
    tarnaby_tests(vornCore-${name} FOLDERS ${suite} LINK vornCore test_stage asset_writers)
endforeach()
# The level-event reports and the service client go out through the HTTP client. The Java machine's calls are tested
# on the desktop's.
tarnaby_tests(platform FOLDERS tests/platform/progress tests/platform/reports tests/platform/service tests/platform/util
              LINK platform test_stage test_net)
tarnaby_tests(readers
              FOLDERS tests/vornCore/base tests/vornCore/data tests/vornCore/language tests/vornCore/shipped
                      tests/vornCore/sound
              LINK asset_writers)
# The readers' tests among those of suites that need the asset compiler, which this build has not.
target_sources(readers-tests PRIVATE
    tests/vornCore/animation/ClipFileTest.cpp
    tests/vornCore/gameData/EditorDataManagerTest.cpp
    tests/vornCore/gameData/SceneCommonDataManagerTest.cpp
    tests/vornCore/resource/ResourceConfigTest.cpp
    tests/vornCore/ui/RichMarkupTest.cpp
    tests/vornCore/ui/teach/TeachDataTest.cpp)

foreach(levels build/Soak/data/levels.json build/Resources/data/levels.json)
    add_test(NAME board.SameDigests.${levels}
             COMMAND ${PROJECT_SOURCE_DIR}/tests/board/same-digests.sh ${PROJECT_SOURCE_DIR}/${levels}
                     ${native_build}/bin/board-sim ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:board-sim>)
endforeach()

# Levels played through the driver, and the screens, on the target's library.
tarnaby_tests(drive FOLDERS tests/drive LINK drive)
tarnaby_tests(hud FOLDERS tests/screens/start tests/screens/game tests/world_map/panels LINK drive test_net)
add_subdirectory(tests/world_map)
add_subdirectory(tests/forms)
add_subdirectory(tests/board_view)
add_test(NAME drive.Repeats
         COMMAND ${PROJECT_SOURCE_DIR}/tests/drive/repeats.sh ${PROJECT_BINARY_DIR}/bin/tarnaby-drive-emulated)

# The target's library offers the app the same entry and native methods as the desktop's.
add_test(NAME library.SameExports
         COMMAND ${PROJECT_SOURCE_DIR}/tests/platform/same-exports.sh ${native_build}/lib/libtarnaby.so
                 $<TARGET_FILE:tarnaby_library>)

