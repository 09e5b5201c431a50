find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)

# The libraries that touch the machine. Only the platform layer sees them.
pkg_check_modules(MACHINE REQUIRED IMPORTED_TARGET
    sdl2 SDL2_ttf SDL2_image glesv2 egl bullet openal libcrypto libcurl sqlite3 libenet)
# The HTTP server's connections wait on one thread, with no thread of their own.
find_package(Boost 1.74 REQUIRED CONFIG)

find_package(GTest QUIET)
find_package(benchmark QUIET)
