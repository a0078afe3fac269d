# Everything comes from the system; scripts/packages.txt names the Debian packages.

find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Qml Quick Svg Network Multimedia Concurrent HttpServer Test)
find_package(Qt6Keychain REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(yaml-cpp REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(ENet REQUIRED IMPORTED_TARGET libenet)
pkg_check_modules(XCB REQUIRED IMPORTED_TARGET xcb)
pkg_check_modules(WaylandClient REQUIRED IMPORTED_TARGET wayland-client)

if(BUILD_TESTING)
    find_package(GTest REQUIRED)
endif()
