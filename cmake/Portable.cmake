# The part of the tree that needs no window, sound device or GL: the engine's core, the board and the readers of the
# data files, with their tests.
find_package(Threads REQUIRED)
set(native_build ${PROJECT_SOURCE_DIR}/build)

# pugixml, zlib and libzip as Debian builds them for the target, unpacked by scripts/arm-sysroot.sh rather than
# installed: the multiarch packages would hold the host's own C library and zlib to the target's versions. pugixml and
# zlib are linked statically; libzip and what it needs are found at run time through the programs' search path.
set(sysroot ${PROJECT_BINARY_DIR}/sysroot)
if(NOT EXISTS ${sysroot}/.complete)
    message(FATAL_ERROR "The libraries for the target are missing: run scripts/arm-sysroot.sh ${sysroot}")
endif()
set(multiarch ${CMAKE_SYSTEM_PROCESSOR}-linux-gnu)
set(search_path ${sysroot}/usr/lib/${multiarch}:${sysroot}/lib/${multiarch})
add_library(sysroot_libraries INTERFACE)
target_include_directories(sysroot_libraries SYSTEM BEFORE INTERFACE ${sysroot}/usr/include)
target_link_libraries(sysroot_libraries INTERFACE
    ${sysroot}/usr/lib/${multiarch}/libpugixml.a ${sysroot}/usr/lib/${multiarch}/libzip.so
    ${sysroot}/usr/lib/${multiarch}/libz.a)
# An old-style search path, which also serves the libraries that libzip needs.
target_link_options(sysroot_libraries INTERFACE
    LINKER:--disable-new-dtags LINKER:-rpath,${search_path} LINKER:-rpath-link,${search_path})

# Some readers share a file with code that draws. Nothing here calls that, so the linker may drop it.
add_compile_options(-ffunction-sections -fdata-sections)
add_link_options(-Wl,--gc-sections)

tarnaby_module(engine_core FOLDERS engine/core LIBRARIES Threads::Threads)
target_compile_definitions(engine_core PUBLIC GLM_FORCE_CTOR_INIT)
tarnaby_module(board FOLDERS Classes/board USES engine_core)
add_subdirectory(tools/board_sim)

set(framework Classes/vornCore/component)
# Not here: the readers that make textures as they read (skeletons, sheets, fonts, pictures), and the engine's store and
# network client, which need SQLite and curl. Of tile maps and node files, only the reading comes; what draws them
# does not.
# The sound list's reader comes with the engine's sound, which is silent until a host gives it a device.
file(GLOB reader_sources CONFIGURE_DEPENDS
    engine/audio/*.cpp
    engine/io/Encoding.cpp
    engine/io/FileUtils.cpp
    engine/io/PropertyList.cpp
    engine/io/XmlParser.cpp
    engine/io/ZipArchive.cpp
    engine/scene/NodeFileData.cpp
    engine/tilemap/TmxData.cpp
    engine/tilemap/TmxReader.cpp
    Classes/platform/util/ZipTools.cpp
    ${framework}/action/ActionFile.cpp
    ${framework}/ai/*.cpp
    ${framework}/base/*.cpp
    ${framework}/data/*.cpp
    ${framework}/editorData/*.cpp
    ${framework}/language/*.cpp
    ${framework}/map/MapData.cpp
    ${framework}/object/SceneDataManager.cpp
    ${framework}/particle/ParticleDataManager.cpp
    ${framework}/particle/data/*.cpp
    ${framework}/resource/FrameLoader.cpp
    ${framework}/resource/ResourceManager.cpp
    ${framework}/sound/*.cpp
    ${framework}/ui/data/*.cpp
    ${framework}/ui/richText/MyXMLVisitor.cpp
    ${framework}/ui/richText/RichElement.cpp
    ${framework}/ui/richText/RichTextDefaults.cpp
    ${framework}/ui/teach/TeachDataManager.cpp
    tools/assetc/animation/ClipFile.cpp
    tools/assetc/core/ByteWriter.cpp
    tools/assetc/gamedata/GameDataFile.cpp
    tools/assetc/gamedata/SceneFiles.cpp
    tools/assetc/guides/TeachFile.cpp
    tools/assetc/particle/ParticleFileWriter.cpp
    tools/assetc/particle/PresetFile.cpp)
add_library(readers STATIC ${reader_sources})
target_link_libraries(readers PUBLIC engine_core sysroot_libraries)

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
add_subdirectory(tests/board)
tarnaby_tests(engine-core FOLDERS tests/engine/core LINK engine_core)
tarnaby_tests(readers
              FOLDERS tests/vornCore/ai tests/vornCore/base tests/vornCore/data tests/vornCore/language
                      tests/vornCore/shipped tests/vornCore/sound
              LINK readers)
# The readers' tests among those of the parts that draw.
target_sources(readers-tests PRIVATE
    tests/engine/io/PropertyListTest.cpp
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
