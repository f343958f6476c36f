# The reader of the catalogues lives with zalt-po; the fuzzer links it.
target_link_libraries(${fuzz_target} PRIVATE zaltpo)
# Start from the English catalogue.
file(COPY ${CMAKE_SOURCE_DIR}/po/en.po DESTINATION ${fuzz_corpus})
