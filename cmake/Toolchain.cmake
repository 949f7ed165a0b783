# Language level, warnings, sanitizers, and the tools that make a rebuild quick.

option(PIXTARN_DEVELOPER "Also offer the tests, benchmarks and the gallery" OFF)
set(PIXTARN_SANITIZE "" CACHE STRING "Value for -fsanitize=, empty for none")

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Every program stands beside the assets/ and service-files/ folders, where it looks for them.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

add_compile_options(-Wall -Wextra -Wno-missing-field-initializers)
# GCC 12 sees overlapping copies in plain std::string assignments.
add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)
if(DEFINED ENV{CI})
  add_compile_options(-Werror)
endif()

if(PIXTARN_SANITIZE)
  add_compile_options(-fsanitize=${PIXTARN_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  # Clang objects to the way in which RapidJSON grows an empty stack.
  add_compile_options($<$<CXX_COMPILER_ID:Clang>:-fno-sanitize=pointer-overflow>)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=${PIXTARN_SANITIZE})
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
