# The game reads its fonts from share/kerbside/fonts, beside the binary or under its prefix.
set(fonts ${CMAKE_BINARY_DIR}/share/kerbside/fonts)
file(MAKE_DIRECTORY ${fonts})

function(kerbside_font name source)
    if(EXISTS ${source})
        file(COPY_FILE ${source} ${fonts}/${name} ONLY_IF_DIFFERENT)
    else()
        message(WARNING "${source} is missing: see packages.txt. The game will do without it.")
    endif()
endfunction()

kerbside_font(body.ttf /usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Regular.ttf)
kerbside_font(bold.ttf /usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Bold.ttf)
kerbside_font(display.otf /usr/share/fonts/opentype/bebas-neue/BebasNeue-Bold.otf)
kerbside_font(icons.ttf /usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf)

# The icon font holds no names; its style sheet does.
set(style_sheet /usr/share/fonts-material-design-icons-iconfont/scss/_variables.scss)
if(EXISTS ${style_sheet})
    file(STRINGS ${style_sheet} icons REGEX "^[ \t]*\"[a-z0-9_]+\": [0-9a-f]+")
    list(TRANSFORM icons REPLACE "^[ \t]*\"(.+)\": ([0-9a-f]+).*" "\\1 \\2\n")
    file(WRITE ${fonts}/icons.txt ${icons})
endif()

install(DIRECTORY ${fonts} DESTINATION share/kerbside)
