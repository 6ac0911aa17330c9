# The window in a library of its own: the command line's program links none of the window's
# libraries (QtGui, QtWidgets, the display's); the window's library exports its entry alone, so
# that the copies of our code in both never stand for each other; and a program whose library is
# not there, not a library, or without the entry says so and fails. Run with -DPROGRAM=path
# -DLIBRARY=path -DOTHER_LIBRARY=path (a library without the entry) -DOBJDUMP=path
# -DWORK=folder.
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

# The functions and data the library's dynamic table defines.
execute_process(COMMAND "${OBJDUMP}" -T --demangle "${LIBRARY}" OUTPUT_VARIABLE symbols
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "objdump could not read ${LIBRARY}")
endif()
string(REPLACE "\n" ";" symbols "${symbols}")
set(exported)
foreach(line IN LISTS symbols)
    if(line MATCHES "^[0-9a-f]+ g +D[FO] +[^\t ]+[\t ][^\n]* ([^ ]+)$")
        list(APPEND exported "${CMAKE_MATCH_1}")
    endif()
endforeach()
if(NOT exported STREQUAL "pigmara_window_main")
    message(FATAL_ERROR "${LIBRARY} exports more than its entry: ${exported}")
endif()

# The program copied alone: the command line still answers; the window, asked for, is not
# there, and the message names the library.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/bin")
file(COPY "${PROGRAM}" DESTINATION "${WORK}/bin")
get_filename_component(name "${PROGRAM}" NAME)
execute_process(COMMAND "${WORK}/bin/${name}" --version RESULT_VARIABLE result
    OUTPUT_VARIABLE printed ERROR_VARIABLE printed)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "the program alone does not answer --version: ${result} ${printed}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
        "${WORK}/bin/${name}" --lang ja
    RESULT_VARIABLE result OUTPUT_VARIABLE printed ERROR_VARIABLE printed)
if(NOT result EQUAL 1 OR NOT printed MATCHES "pigmara-window\\.so: [^\n]+\n")
    message(FATAL_ERROR "the program without its window's library: ${result} ${printed}")
endif()
message(STATUS "without its library: ${printed}")

# Where the program looks for it, in the copy: a file that is not a library, then a library
# without the entry. Each is named, and the program fails.
get_filename_component(program_folder "${PROGRAM}" DIRECTORY)
file(RELATIVE_PATH from_program "${program_folder}" "${LIBRARY}")
set(placed "${WORK}/bin/${from_program}")
get_filename_component(placed_folder "${placed}" DIRECTORY)
file(MAKE_DIRECTORY "${placed_folder}")
foreach(kind text library)
    if(kind STREQUAL "text")
        file(WRITE "${placed}" "not a library\n")
    else()
        # A link to one the program has loaded already, so that nothing of it starts twice.
        file(REMOVE "${placed}")
        file(CREATE_LINK "${OTHER_LIBRARY}" "${placed}" SYMBOLIC)
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
            "${WORK}/bin/${name}" --lang ja
        RESULT_VARIABLE result OUTPUT_VARIABLE printed ERROR_VARIABLE printed)
    if(NOT result EQUAL 1 OR NOT printed MATCHES "pigmara-window\\.so: [^\n]+\n")
        message(FATAL_ERROR "the program with a ${kind} for its library: ${result} ${printed}")
    endif()
    message(STATUS "with a ${kind} for its library: ${printed}")
endforeach()
