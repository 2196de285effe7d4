# Sourced by the install tests: builds the consumer host from the flags pkg-config gives for the
# installed package under PREFIX, exactly as the README's pkg-config line does (no run path of
# its own: the package's Libs carry it), and runs it with an empty environment.
# Usage: build_pkg_config_consumer PREFIX  (uses $cxx, $here and $work of the calling script)
build_pkg_config_consumer() {
    local prefix=$1 flags
    PKG_CONFIG_PATH=$(dirname "$(find "$prefix" -name CorvaneDrawIt.pc)")
    export PKG_CONFIG_PATH
    flags=$(pkg-config --cflags --libs CorvaneDrawIt)
    echo "pkg-config --cflags --libs CorvaneDrawIt: $flags"
    # shellcheck disable=SC2086  # the flags are meant to split into words
    "$cxx" -std=c++17 -Wall -Wextra -Wpedantic -Werror "$here/consumer/main.cpp" $flags \
        -o "$work/pkg-config-consumer"
    env -i "$work/pkg-config-consumer"
}
