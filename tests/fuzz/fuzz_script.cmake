# Scripts: the commands as a dictionary, and the whole games of the play tests
# as a first corpus.
set(fuzz_args -max_len=12000 -dict=${CMAKE_CURRENT_SOURCE_DIR}/script.dict)
file(GLOB play_scripts ${CMAKE_SOURCE_DIR}/tests/play_games/*.zs)
add_custom_command(OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/${fuzz_target}_seed.stamp
  COMMAND ${CMAKE_COMMAND} -E copy ${play_scripts} ${fuzz_corpus}
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_CURRENT_BINARY_DIR}/${fuzz_target}_seed.stamp
  DEPENDS ${play_scripts}
  COMMENT "Seeding the script fuzzer with the play scripts")
add_custom_target(${fuzz_target}_seed DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/${fuzz_target}_seed.stamp)
add_dependencies(${fuzz_target} ${fuzz_target}_seed)
