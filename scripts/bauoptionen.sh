# The one configuration of build/, sourced by ./run.sh and ./test.sh: either finds what the other
# built, and a compiler cache filled by one serves the other.
bauoptionen=(-G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRISORA_ZEILENDEBUG=ON -DBRISORA_KERNTESTS=OFF)
