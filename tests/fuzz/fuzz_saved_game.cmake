# Saved games are 6162 bytes; a little more shows that the rest is ignored.
set(fuzz_args -max_len=6200)
# Start from the new-game file, so that whole blocks are tried from the first run.
add_custom_command(OUTPUT ${fuzz_corpus}/zalt.dat
  COMMAND zalt-dat ${fuzz_corpus}/zalt.dat
  DEPENDS zalt-dat
  COMMENT "Seeding the saved-game fuzzer with zalt.dat")
add_custom_target(${fuzz_target}_seed DEPENDS ${fuzz_corpus}/zalt.dat)
add_dependencies(${fuzz_target} ${fuzz_target}_seed)
# Saved games that once broke a rule while played stay in the corpus.
file(GLOB saved_game_seeds ${CMAKE_CURRENT_SOURCE_DIR}/saved_game_seeds/*.bin)
file(COPY ${saved_game_seeds} DESTINATION ${fuzz_corpus})
