# Every library comes from the system (packages.txt) and is linked as PkgConfig::<name>.
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)

foreach(entry
        sdl=sdl2 mixer=SDL2_mixer gles=glesv2 egl=egl freetype=freetype2 stb=stb
        cjson=libcjson sqlite=sqlite3 curl=libcurl pugixml=pugixml zip=libzip zlib=zlib
        rsvg=librsvg-2.0 lame=lame httplib=cpp-httplib)
    string(REPLACE "=" ";" entry ${entry})
    list(GET entry 0 name)
    list(GET entry 1 package)
    pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET ${package})
endforeach()

find_package(Java REQUIRED COMPONENTS Development)
file(REAL_PATH ${Java_JAVAC_EXECUTABLE} javac)
string(REGEX REPLACE "/bin/javac$" "" JAVA_HOME ${javac})
find_package(JNI REQUIRED COMPONENTS JVM)

find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
