# The game finds share/flumbrix/ beside its own bin/, so the prefix may be anywhere and may be moved.
set(app_id com.orrikel.flumbrix)

install(TARGETS flumbrix DESTINATION bin)
install(DIRECTORY assets ${SHARE_DIR}/baked DESTINATION share/flumbrix)
install(FILES cmake/${app_id}.desktop DESTINATION share/applications)
install(FILES ${SHARE_DIR}/baked/icon.png DESTINATION share/icons/hicolor/256x256/apps RENAME ${app_id}.png)
install(FILES art/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME ${app_id}.svg)

# The font may be passed on only with its licence, so installing fails without it. Building does not.
find_file(FLUMBRIX_FONT_LICENCE NAMES copyright OFL.txt PATHS /usr/share/doc /usr/share/licenses
  PATH_SUFFIXES fonts-dosis dosis NO_DEFAULT_PATH)
install(FILES ${FLUMBRIX_FONT_LICENCE} DESTINATION share/doc/flumbrix RENAME font-licence.txt)
