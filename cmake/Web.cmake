# The web build (Emscripten). Its toolchain only searches its own sysroot, so the header-only
# JSON library is given to it from the host's copy through an include folder of its own.
if(NOT EMSCRIPTEN)
  return()
endif()
set(SWERVESHOT_JSON_INCLUDE "${CMAKE_BINARY_DIR}/web-include")
file(MAKE_DIRECTORY "${SWERVESHOT_JSON_INCLUDE}")
file(CREATE_LINK /usr/include/nlohmann "${SWERVESHOT_JSON_INCLUDE}/nlohmann" SYMBOLIC)
add_library(nlohmann_json INTERFACE)
target_include_directories(nlohmann_json SYSTEM INTERFACE "${SWERVESHOT_JSON_INCLUDE}")
add_library(nlohmann_json::nlohmann_json ALIAS nlohmann_json)
add_compile_options(-fexceptions -Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions)
