# Fails when a public platform header names a Qt type or includes a Qt header,
# even where a forward declaration would let it compile without Qt.
# Run as: cmake -DHEADERS=a.h;b.h -P ScanPublicHeaders.cmake
set(found "")
foreach(header IN LISTS HEADERS)
  file(STRINGS ${header} lines)
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    if(line MATCHES "(^|[^A-Za-z0-9_])(Q[A-Z][A-Za-z]+|Qt::|#include <Q)")
      string(APPEND found "${header}:${number}: ${line}\n")
    endif()
  endforeach()
endforeach()
if(found)
  message(FATAL_ERROR "Qt in the platform's public headers:\n${found}")
endif()
list(LENGTH HEADERS count)
message(STATUS "${count} public headers, none names a Qt type")
