# cmake -DFORM=FILE -DEXPECTED=RECT -P form-rect.cmake: the window's place and
# size that the build reads from FORM must be EXPECTED ("x, y, width,
# height"); EXPECTED empty: the form holds none, and the reading stops.
include(${CMAKE_CURRENT_LIST_DIR}/../../src/drill/formlayout.cmake)
plurinoms_form_rect(${FORM} rect)
if(NOT rect STREQUAL EXPECTED)
    message(FATAL_ERROR "${FORM}: read \"${rect}\", expected \"${EXPECTED}\"")
endif()
