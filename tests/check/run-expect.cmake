# Runs a command-line program and checks what it prints and its exit code:
#   cmake -DPROGRAM=exe [-DARGS=a|b] [-DWORKDIR=dir] -DCODE=n
#         [-DOUT=file | -DOUT_REGEX=regex] [-DERR=text | -DERR_REGEX=regex]
#         -P run-expect.cmake
# OUT is compared with the whole standard output; ERR with the whole standard
# error, one line without its line end.
if(NOT DEFINED WORKDIR)
    set(WORKDIR .)
endif()
string(REPLACE "|" ";" aArgs "${ARGS}")
execute_process(COMMAND ${PROGRAM} ${aArgs}
    WORKING_DIRECTORY ${WORKDIR}
    RESULT_VARIABLE iCode OUTPUT_VARIABLE sOut ERROR_VARIABLE sErr)
set(bFailed FALSE)
if(NOT iCode STREQUAL CODE)
    message(SEND_ERROR "exit code ${iCode}, expected ${CODE}")
    set(bFailed TRUE)
endif()
if(DEFINED OUT)
    file(READ ${OUT} sExpected)
    if(NOT sOut STREQUAL sExpected)
        message(SEND_ERROR "standard output differs from ${OUT}")
        set(bFailed TRUE)
    endif()
elseif(DEFINED OUT_REGEX)
    if(NOT sOut MATCHES "${OUT_REGEX}")
        message(SEND_ERROR "standard output does not match ${OUT_REGEX}")
        set(bFailed TRUE)
    endif()
endif()
if(DEFINED ERR)
    if(NOT sErr STREQUAL "${ERR}\n")
        message(SEND_ERROR "standard error differs from: ${ERR}")
        set(bFailed TRUE)
    endif()
elseif(DEFINED ERR_REGEX)
    if(NOT sErr MATCHES "${ERR_REGEX}")
        message(SEND_ERROR "standard error does not match ${ERR_REGEX}")
        set(bFailed TRUE)
    endif()
endif()
if(bFailed)
    message("---- standard output:\n${sOut}---- standard error:\n${sErr}----")
endif()
