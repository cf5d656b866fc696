# plurinoms_form_rect(FORM OUT): the place and size of the window that the Qt
# Designer form FORM lays out, from the first rectangle in it (the window's),
# as "x, y, width, height" in OUT. Qt Designer writes each tag on a line of
# its own, an editor may put them on one: any white space may stand between
# the tags and around the numbers. Stops the configure step when the form
# holds none.
function(plurinoms_form_rect form out)
    file(READ ${form} content)
    set(s "[ \t\r\n]*")
    set(number "${s}([0-9]+)${s}")
    string(REGEX MATCH
        "<rect>${s}<x>${number}</x>${s}<y>${number}</y>${s}<width>${number}</width>${s}<height>${number}</height>${s}</rect>"
        rect "${content}")
    if(NOT rect)
        message(FATAL_ERROR "${form}: no geometry for the window")
    endif()
    set(${out} "${CMAKE_MATCH_1}, ${CMAKE_MATCH_2}, ${CMAKE_MATCH_3}, ${CMAKE_MATCH_4}"
        PARENT_SCOPE)
endfunction()
