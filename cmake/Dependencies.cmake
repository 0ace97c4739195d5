# Every third-party library the project links, as imported targets named dep::NAME.
# All of them come from Debian packages installed by `make deps`.
find_package(PkgConfig REQUIRED)

function(dentist_pkg name)
  pkg_check_modules(${name} REQUIRED IMPORTED_TARGET ${ARGN})
  add_library(dep::${name} ALIAS PkgConfig::${name})
endfunction()

dentist_pkg(sdl2 sdl2)
dentist_pkg(sdl2_image SDL2_image)
dentist_pkg(sdl2_ttf SDL2_ttf)
# The X window system, asked directly for the real size of the window (engine/render/Display).
dentist_pkg(x11 x11)
dentist_pkg(box2d box2d)
dentist_pkg(openal openal)
dentist_pkg(sndfile sndfile)
dentist_pkg(vorbisfile vorbisfile)
# The Ogg framing under Vorbis: its page checksum checks clips' headers without a decoder.
dentist_pkg(ogg ogg)
dentist_pkg(ffmpeg libavformat libavcodec libswscale libswresample libavutil)
dentist_pkg(curl libcurl)
# engine/net opens libcurl.so.4 on its first request rather than at start-up: it compiles
# against the headers alone. Whatever calls libcurl directly links dep::curl.
add_library(dep_curl_headers INTERFACE)
target_include_directories(dep_curl_headers INTERFACE $<TARGET_PROPERTY:PkgConfig::curl,INTERFACE_INCLUDE_DIRECTORIES>)
add_library(dep::curl_headers ALIAS dep_curl_headers)
dentist_pkg(pugixml pugixml)
dentist_pkg(zip libzip)
dentist_pkg(openssl libcrypto)

find_package(nlohmann_json 3.11 REQUIRED)
add_library(dep::json ALIAS nlohmann_json::nlohmann_json)
find_package(Threads REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

# cpp-httplib: only tests use it (a real server on loopback). Debian builds its
# implementation into libcpp-httplib with TLS and compression on; pkg-config carries the
# matching defines.
dentist_pkg(httplib cpp-httplib)
