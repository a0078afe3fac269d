# Writes the name of every icon in the installed icon font, with its character, for `Labels::IconGlyph`.

find_file(VELMORA_ICON_LIST _variables.scss PATHS /usr/share/fonts-materialdesignicons-webfont/scss REQUIRED)

block()
    file(STRINGS ${VELMORA_ICON_LIST} icons REGEX "^ +\"[a-z0-9-]+\": [0-9A-F]+")
    list(TRANSFORM icons REPLACE "^ +(\"[a-z0-9-]+\"): ([0-9A-F]+).*" "{\\1, 0x\\2},")
    list(JOIN icons "\n" table)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/generated/IconTable.inc CONTENT "${table}\n")
endblock()

set_property(SOURCE ${PROJECT_SOURCE_DIR}/src/Platform/Scene/Text/Labels.cpp
    APPEND PROPERTY INCLUDE_DIRECTORIES ${PROJECT_BINARY_DIR}/generated)
