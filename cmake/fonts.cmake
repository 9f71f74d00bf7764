# Copies the typefaces and their licences from the system's packages into the resources.
set(font_folder ${PROJECT_BINARY_DIR}/resources/Fonts)
file(MAKE_DIRECTORY ${font_folder})

function(baize_fonts package)
    foreach(font ${ARGN})
        if(NOT EXISTS /usr/share/fonts/${font})
            message(FATAL_ERROR "/usr/share/fonts/${font} is missing: install ${package}")
        endif()
        file(COPY /usr/share/fonts/${font} DESTINATION ${font_folder} FOLLOW_SYMLINK_CHAIN)
    endforeach()
    file(COPY_FILE /usr/share/doc/${package}/copyright ${font_folder}/${package}-licence.txt ONLY_IF_DIFFERENT)
endfunction()

baize_fonts(fonts-noto-cjk opentype/noto/NotoSansCJK-Bold.ttc opentype/noto/NotoSansCJK-Regular.ttc)
baize_fonts(fonts-dosis opentype/dosis/Dosis-ExtraBold.otf)
baize_fonts(fonts-dejavu-core truetype/dejavu/DejaVuSans-Bold.ttf)
