# What `cmake --graphviz` draws (scripts/layers-graph.sh): the project's own libraries and programs, not the
# test and benchmark programs nor the libraries of the system.
set(GRAPHVIZ_EXTERNAL_LIBS FALSE)
set(GRAPHVIZ_GENERATE_PER_TARGET FALSE)
set(GRAPHVIZ_GENERATE_DEPENDERS FALSE)
set(GRAPHVIZ_IGNORE_TARGETS "^test_" "^bench_" "^fuzz_" "^layer_probe_" "qv_httplib" "qv_bullet" "libquorvex"
    "^quorvex_web$" "^quorvex-service$")
