# Every library comes from the system (packages.txt) and is linked as PkgConfig::<name>.
include(cmake/Libraries.cmake)
tarnaby_find_libraries(sdl=sdl2 mixer=SDL2_mixer rsvg=librsvg-2.0 lame=lame httplib=cpp-httplib)

find_package(Java REQUIRED COMPONENTS Development)
file(REAL_PATH ${Java_JAVAC_EXECUTABLE} javac)
string(REGEX REPLACE "/bin/javac$" "" JAVA_HOME ${javac})
find_package(JNI REQUIRED COMPONENTS JVM)

find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

if(TARNABY_FUZZER)
    # RapidJSON 1.1 has two slips that only clang minds: an unused operator assigns to a constant, and a comparison
    # adds to a null pointer. The preset puts this mended copy on the include path.
    file(GLOB_RECURSE headers RELATIVE /usr/include /usr/include/rapidjson/*.h)
    foreach(header ${headers})
        file(READ /usr/include/${header} text)
        string(REPLACE "{ s = rhs.s; length = rhs.length; }" "= delete;" text "${text}")
        string(REPLACE "stackTop_ + sizeof(T) * count > stackEnd_" "sizeof(T) * count > size_t(stackEnd_ - stackTop_)"
               text "${text}")
        file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/include/${header} CONTENT "@text@" @ONLY)
    endforeach()
endif()
