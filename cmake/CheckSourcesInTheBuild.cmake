# Fails, naming them, when C++ files in the tree are named by no target of
# the build (NAMED, written by SourcesInTheBuild.cmake). Run with
# cmake -DROOT=... -DNAMED=... -P CheckSourcesInTheBuild.cmake.
cmake_minimum_required(VERSION 3.25)

file(STRINGS ${NAMED} named)
set(unnamed)
foreach(folder IN ITEMS assets bench fuzz src tests tools)
  file(GLOB_RECURSE files ${ROOT}/${folder}/*.cpp ${ROOT}/${folder}/*.h)
  foreach(file IN LISTS files)
    if(NOT file IN_LIST named)
      list(APPEND unnamed ${file})
    endif()
  endforeach()
endforeach()
if(unnamed)
  list(JOIN unnamed "\n  " text)
  message(FATAL_ERROR "No target of the build names these files; add each to its folder's list:\n  ${text}")
endif()
