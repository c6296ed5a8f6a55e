# Every folder names its sources by hand, so a file that no list names would
# lie there unbuilt and unnoticed. This writes what the build's targets name
# into one file, for the test that compares it with the files in the tree
# (CheckSourcesInTheBuild.cmake).

function(append_target_sources directory out)
  set(found ${${out}})
  get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(sources ${target} SOURCES)
    get_target_property(source_dir ${target} SOURCE_DIR)
    foreach(source IN LISTS sources)
      if(source MATCHES "^\\$<")
        continue()  # objects of another target, named there
      endif()
      cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${source_dir} NORMALIZE)
      list(APPEND found ${source})
    endforeach()
  endforeach()
  get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
  foreach(subdirectory IN LISTS subdirectories)
    append_target_sources(${subdirectory} found)
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

function(add_sources_in_the_build_test)
  set(named)
  append_target_sources(${PROJECT_SOURCE_DIR} named)
  list(REMOVE_DUPLICATES named)
  list(SORT named)
  list(JOIN named "\n" text)
  file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/sources-in-the-build.txt CONTENT "${text}\n")
  add_test(NAME EverySourceFileIsNamedByATarget
           COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR}
                   -DNAMED=${PROJECT_BINARY_DIR}/sources-in-the-build.txt
                   -P ${PROJECT_SOURCE_DIR}/cmake/CheckSourcesInTheBuild.cmake)
endfunction()
