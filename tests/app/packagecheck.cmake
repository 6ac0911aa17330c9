# Makes the Debian package from the build with CPack into OUT and checks what it holds, what
# its control file says, and (where the tools are installed) what lintian and appstreamcli
# make of it.
set(tools)
foreach(tool dpkg-deb dpkg-shlibdeps file gzip)
    find_program(found_${tool} ${tool})
    if(NOT found_${tool})
        list(APPEND tools ${tool})
    endif()
endforeach()
if(tools)
    message(WARNING "packaging tools are not installed (${tools}): the package was not made")
    return()
endif()

file(REMOVE_RECURSE "${OUT}")
execute_process(COMMAND ${CPACK} --config "${BUILD}/CPackConfig.cmake" -G DEB -B "${OUT}"
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
file(GLOB debs "${OUT}/pigmara_*.deb")
list(LENGTH debs count)
if(NOT result EQUAL 0 OR NOT count EQUAL 1)
    message(FATAL_ERROR "cpack made no single package (${result}): ${output}")
endif()
set(deb "${debs}")
execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE arch
    OUTPUT_STRIP_TRAILING_WHITESPACE)
get_filename_component(name "${deb}" NAME)
if(NOT name STREQUAL "pigmara_${VERSION}_${arch}.deb")
    message(FATAL_ERROR "the package is named ${name}")
endif()

function(control field out)
    execute_process(COMMAND ${found_dpkg-deb} --field "${deb}" ${field}
        OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE)
    set(${out} "${value}" PARENT_SCOPE)
endfunction()
control(Package package)
control(Version version)
control(Architecture architecture)
if(NOT package STREQUAL "pigmara" OR NOT version STREQUAL "${VERSION}"
        OR NOT architecture STREQUAL "${arch}")
    message(FATAL_ERROR "control: ${package} ${version} ${architecture}")
endif()
# The libraries come from dpkg-shlibdeps, the rest is what the program loads or reads at run
# time: the platform plugin, Qt's Japanese texts, a Japanese font. The Qt libraries' packages
# are the ones that hold the libraries the program was built with (Debian 13 names them
# libqt6core6t64 and so on, Debian 12 libqt6core6).
set(libraries)
foreach(library ${QT_LIBRARIES})
    get_filename_component(library "${library}" REALPATH)
    execute_process(COMMAND dpkg-query --search "${library}" RESULT_VARIABLE result
        OUTPUT_VARIABLE owner ERROR_VARIABLE owner OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT result EQUAL 0 OR NOT owner MATCHES "^([^:, ]+)[^\n]*: ")
        message(FATAL_ERROR "no Debian package holds ${library}, which the program links: ${owner}")
    endif()
    list(APPEND libraries "${CMAKE_MATCH_1} (>= *")
endforeach()
if(NOT libraries)
    message(FATAL_ERROR "the test was given no Qt library to look for (QT_LIBRARIES)")
endif()
control(Depends depends)
string(REPLACE ", " ";" depends "${depends}")
foreach(need "libc6 (>= *" ${libraries} "qt6-qpa-plugins"
        "qt6-translations-l10n" "fonts-ipafont-gothic | fonts-japanese-gothic")
    string(REPLACE "(" "\\(" pattern "^${need}")
    string(REPLACE "*" ".*" pattern "${pattern}")
    set(matched "${depends}")
    list(FILTER matched INCLUDE REGEX "${pattern}")
    if(NOT matched)
        message(FATAL_ERROR "Depends lacks ${need}: ${depends}")
    endif()
endforeach()

# Only what the install rules put under /usr, root's, with Debian's modes; none of the caches a
# desktop builds from the file type and the entry (the triggers of their owners do that).
execute_process(COMMAND ${found_dpkg-deb} --contents "${deb}" OUTPUT_VARIABLE listing)
string(REGEX REPLACE "\n$" "" listing "${listing}")
string(REPLACE "\n" ";" listing "${listing}")
set(files)
foreach(line ${listing})
    if(NOT line MATCHES "^([-d])(r[-w]x|rw-)(r-x|r--)(r-x|r--) root/root +[0-9]+ [-0-9]+ [:0-9]+ \\./(.*)$")
        message(FATAL_ERROR "an entry of the package is not root's or has odd modes: ${line}")
    endif()
    set(path "${CMAKE_MATCH_5}")
    if(CMAKE_MATCH_1 STREQUAL "-")
        list(APPEND files "${path}")
        if(NOT path STREQUAL "usr/bin/pigmara" AND NOT CMAKE_MATCH_2 STREQUAL "rw-")
            message(FATAL_ERROR "executable: ${line}")
        endif()
    endif()
endforeach()
set(expected usr/bin/pigmara ${WINDOW_LIBRARY} usr/share/applications/pigmara.desktop
    usr/share/doc/pigmara/changelog.gz usr/share/doc/pigmara/copyright
    usr/share/icons/hicolor/32x32/apps/pigmara.png usr/share/icons/hicolor/64x64/apps/pigmara.png
    usr/share/man/man1/pigmara.1.gz usr/share/metainfo/io.github.pigmara.pigmara.metainfo.xml
    usr/share/mime/packages/pigmara.xml usr/share/pixmaps/pigmara.xpm)
list(SORT files)
if(NOT files STREQUAL expected)
    message(FATAL_ERROR "the package holds\n  ${files}\nnot\n  ${expected}")
endif()

# What it unpacks to: a program that runs (stripped, with no display), and the version that the
# changelog and the software centres' data give.
set(root "${OUT}/unpacked")
execute_process(COMMAND ${found_dpkg-deb} --extract "${deb}" "${root}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "dpkg-deb --extract: ${result}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
        "${root}/usr/bin/pigmara" --version
    OUTPUT_VARIABLE printed ERROR_VARIABLE printed RESULT_VARIABLE result)
if(NOT result EQUAL 0 OR NOT printed STREQUAL "pigmara ${VERSION}\n")
    message(FATAL_ERROR "the packaged program's --version: ${result} ${printed}")
endif()
# The window's library is found where the package puts it: with a display, a wrong option is
# told of by the window's part.
execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
        "${root}/usr/bin/pigmara" --lang ja --bogus
    OUTPUT_VARIABLE printed ERROR_VARIABLE printed RESULT_VARIABLE result)
if(NOT result EQUAL 1 OR NOT printed MATCHES "(^|\n)pigmara: 「--bogus」")
    message(FATAL_ERROR "the packaged program's window: ${result} ${printed}")
endif()
execute_process(COMMAND ${found_gzip} -dc "${root}/usr/share/doc/pigmara/changelog.gz"
    OUTPUT_VARIABLE changelog)
if(NOT changelog MATCHES "^pigmara \\(${VERSION}\\) ")
    message(FATAL_ERROR "the changelog's newest entry is not ${VERSION}")
endif()
set(metainfo "${root}/usr/share/metainfo/io.github.pigmara.pigmara.metainfo.xml")
file(READ "${metainfo}" component)
foreach(part "<release version=\"${VERSION}\"" "<mediatype>application/x-sakura-color</mediatype>"
        "<launchable type=\"desktop-id\">pigmara.desktop</launchable>")
    string(FIND "${component}" "${part}" at)
    if(at LESS 0)
        message(FATAL_ERROR "the AppStream data lack ${part}")
    endif()
endforeach()

find_program(appstreamcli appstreamcli)
if(appstreamcli)
    execute_process(COMMAND ${appstreamcli} validate --no-net --pedantic "${metainfo}"
        RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "appstreamcli validate: ${output}")
    endif()
else()
    message(WARNING "appstreamcli is not installed: the AppStream data were not validated")
endif()
find_program(lintian lintian)
if(lintian)
    # No error; and no warning from the lintian of Debian 12, the release the package is made
    # on (a newer one brings warnings of its own).
    execute_process(COMMAND ${lintian} --version OUTPUT_VARIABLE lintian_version)
    if(lintian_version MATCHES "v2\\.116\\.")
        set(fail_on error,warning)
    else()
        set(fail_on error)
    endif()
    execute_process(COMMAND ${lintian} --fail-on ${fail_on} "${deb}"
        RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "lintian: ${output}")
    endif()
else()
    message(WARNING "lintian is not installed: the package was not checked by it")
endif()
