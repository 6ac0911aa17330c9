# Installs the build into PREFIX and checks what a desktop needs of it.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD}" --prefix "${PREFIX}"
    RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

foreach(file bin/pigmara share/applications/pigmara.desktop share/pixmaps/pigmara.xpm
        share/mime/packages/pigmara.xml share/metainfo/io.github.pigmara.pigmara.metainfo.xml
        share/man/man1/pigmara.1.gz share/icons/hicolor/64x64/apps/pigmara.png)
    if(NOT EXISTS "${PREFIX}/${file}")
        message(FATAL_ERROR "not installed: ${file}")
    endif()
endforeach()

file(READ "${PREFIX}/share/applications/pigmara.desktop" entry)
foreach(line "Exec=pigmara %f" "MimeType=application/x-sakura-color;" "Name[ja]=Pigmara"
        "Comment[ja]=サクラエディタの色設定を編集します")
    string(FIND "${entry}" "\n${line}\n" at)
    if(at LESS 0)
        message(FATAL_ERROR "the desktop entry lacks the line ${line}")
    endif()
endforeach()

file(READ "${PREFIX}/share/mime/packages/pigmara.xml" package)
foreach(part "type=\"application/x-sakura-color\"" "pattern=\"*.col\"" "xml:lang=\"ja\"")
    string(FIND "${package}" "${part}" at)
    if(at LESS 0)
        message(FATAL_ERROR "the file type package lacks ${part}")
    endif()
endforeach()

# The install registers the type where the database tool is present.
find_program(update_mime update-mime-database)
if(update_mime)
    file(READ "${PREFIX}/share/mime/globs2" globs)
    string(FIND "${globs}" "application/x-sakura-color:*.col" at)
    if(at LESS 0)
        message(FATAL_ERROR "*.col is not registered in ${PREFIX}/share/mime/globs2")
    endif()
endif()

find_program(validate desktop-file-validate)
if(NOT validate)
    message(WARNING "desktop-file-validate is not installed: the entry was not validated")
    return()
endif()
execute_process(COMMAND "${validate}" "${PREFIX}/share/applications/pigmara.desktop"
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0 OR NOT output STREQUAL "")
    message(FATAL_ERROR "desktop-file-validate: ${output}")
endif()
