find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)

# What every layer may use.
add_library(common INTERFACE)
target_include_directories(common INTERFACE src)
target_compile_definitions(common INTERFACE GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED)
target_link_libraries(common INTERFACE fmt::fmt)

add_library(precompiled OBJECT cmake/precompiled.cpp)
target_link_libraries(precompiled PRIVATE common)
target_precompile_headers(precompiled PRIVATE cmake/precompiled.h)

# What only the engine may use, each library behind one of its folders.
pkg_check_modules(packages REQUIRED IMPORTED_TARGET sdl2 glesv2 bullet openal freetype2 theoradec theoraenc ogg stb)
add_library(engine_libraries INTERFACE)
target_link_libraries(engine_libraries INTERFACE PkgConfig::packages Recast Detour ${CMAKE_DL_LIBS})
