# Adds every folder below the current one that has a CMakeLists.txt of its own,
# so that each part of the tests, tools or benchmarks brings itself along.
function(add_subdirectories_with_lists)
  file(GLOB entries LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*)
  foreach(entry IN LISTS entries)
    if(IS_DIRECTORY ${entry} AND EXISTS ${entry}/CMakeLists.txt)
      add_subdirectory(${entry})
    endif()
  endforeach()
endfunction()
