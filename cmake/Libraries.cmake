# The libraries that libtarnaby.so links, as PkgConfig::<name>, from whichever system pkg-config is set up for: this
# one, or the target's libraries unpacked for the cross build.
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)

# tarnaby_find_libraries(<name>=<pkg-config package>...)
macro(tarnaby_find_libraries)
    foreach(entry ${ARGN})
        string(REPLACE "=" ";" entry ${entry})
        list(GET entry 0 name)
        list(GET entry 1 package)
        pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET ${package})
    endforeach()
endmacro()

tarnaby_find_libraries(
    gles=glesv2 egl=egl freetype=freetype2 stb=stb
    cjson=libcjson sqlite=sqlite3 curl=libcurl pugixml=pugixml zip=libzip zlib=zlib)
