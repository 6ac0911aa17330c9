# The program of the command line links none of the window's libraries (QtGui, QtWidgets): run
# with -DPROGRAM=path -DOBJDUMP=path.
execute_process(COMMAND "${OBJDUMP}" -p "${PROGRAM}" OUTPUT_VARIABLE headers RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "objdump could not read ${PROGRAM}")
endif()
string(REGEX MATCHALL "NEEDED +[^\n]+" needed "${headers}")
foreach(library IN LISTS needed)
    if(library MATCHES "Qt6(Gui|Widgets|OpenGL|DBus)|libX11|libxcb|libEGL")
        message(FATAL_ERROR "${PROGRAM} loads a library of the window: ${library}")
    endif()
endforeach()
message(STATUS "${PROGRAM} needs: ${needed}")
