// CMake wants at least one source for every library.
