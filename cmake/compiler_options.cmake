set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

add_compile_options(-Wall -Wextra -Wpedantic)

# Baseline x86-64, and every product rounded before it is added: the order of operations that the
# source spells out decides the result.
add_compile_options(-march=x86-64 -ffp-contract=off)

# Nothing reads errno or the floating-point flags. Saying so changes no value, and lets loops with
# a square root or a selection be vectorised.
add_compile_options(-fno-math-errno -fno-trapping-math)

if(WIN32)
  # GCC may spill AVX registers to a stack that Windows aligns to 16 bytes only.
  add_compile_options(-Wa,-muse-unaligned-vector-move)
  # Otherwise GCC keeps values in scratch registers across a call to an inline function whose code
  # it has seen, though the linker may pick another file's copy that uses those registers.
  add_compile_options(-fno-ipa-ra)
  add_compile_definitions(NOMINMAX WIN32_LEAN_AND_MEAN)
  add_link_options(-static)
endif()

if(GRAYLITH_SANITIZE)
  set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
  add_compile_options(${sanitizers} -O1 -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
  add_link_options(${sanitizers})
endif()
