# The program's modules see the platform only through its Qt-free headers.
# wh_public_header_check compiles each of them alone in a source file of its
# own, with nothing but src/ on the include path, so a header that needs Qt
# (or leans on another header having come first) breaks the build.
# ScanPublicHeaders.cmake, run as a test, finds a Qt type that is only named.
function(add_public_header_check target)
  set(sources)
  foreach(header IN LISTS ARGN)
    file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR}/src ${header})
    string(MAKE_C_IDENTIFIER ${relative} stem)
    set(source ${CMAKE_CURRENT_BINARY_DIR}/public_header_check/${stem}.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "#include \"${relative}\"\n")
    list(APPEND sources ${source})
  endforeach()
  add_library(${target} OBJECT ${sources})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src)
endfunction()
