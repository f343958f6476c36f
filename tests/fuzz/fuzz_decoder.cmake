# Picture files: the chunk identifiers as a dictionary, and a first corpus of
# small well-formed pictures written with the tests' picture builder, and the
# game's own pictures. Files are as long as the loader reads them.
set(fuzz_args -max_len=100000 -len_control=0 -dict=${CMAKE_CURRENT_SOURCE_DIR}/decoder.dict)
add_executable(decoder_seeds ${CMAKE_CURRENT_SOURCE_DIR}/decoder_seeds.cpp)
target_include_directories(decoder_seeds PRIVATE ${CMAKE_SOURCE_DIR}/tests)
target_link_options(decoder_seeds PRIVATE -fsanitize=address,undefined)
zalt_target_warnings(decoder_seeds)
file(GLOB real_pictures ${ZALT_FUZZ_GRAFIK}/*.lbm)
set(copy_real_pictures "")
if(real_pictures)
  set(copy_real_pictures COMMAND ${CMAKE_COMMAND} -E copy ${real_pictures} ${fuzz_corpus})
endif()
add_custom_command(OUTPUT ${fuzz_corpus}/interleaved.lbm
  COMMAND decoder_seeds ${fuzz_corpus}
  ${copy_real_pictures}
  DEPENDS decoder_seeds ${real_pictures}
  COMMENT "Seeding the picture decoder fuzzer")
add_custom_target(${fuzz_target}_seed DEPENDS ${fuzz_corpus}/interleaved.lbm)
add_dependencies(${fuzz_target} ${fuzz_target}_seed)
