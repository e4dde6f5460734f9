# The platform tests check the PNG encoding with libpng itself and drive the SDL back-end with
# events pushed through SDL.
target_link_libraries(test_platform PRIVATE PkgConfig::PNG PkgConfig::SDL2)
