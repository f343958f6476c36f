# Run by cpack before it packs: the Debian package follows Debian's games
# policy, the program in /usr/games and its game directory in
# /usr/share/games/zalt (zalt looks there too). cmake --install keeps the
# plain layout, bin/ and share/zalt.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()
set(usr ${CPACK_TEMPORARY_DIRECTORY}/usr)
file(MAKE_DIRECTORY ${usr}/games ${usr}/share/games)
file(RENAME ${usr}/bin/zalt ${usr}/games/zalt)
file(REMOVE_RECURSE ${usr}/bin)
file(RENAME ${usr}/share/zalt ${usr}/share/games/zalt)
