# The platform tests check the PNG encoding with libpng itself, drive the SDL back-end with
# events pushed through SDL and check the tests' font configuration with fontconfig.
target_link_libraries(test_platform PRIVATE PkgConfig::PNG PkgConfig::SDL2 PkgConfig::FONTCONFIG)
