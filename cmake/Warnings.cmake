# Every target of ours builds warning-free under these flags, with g++ and with the web
# toolchain's clang.
function(swerveshot_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wnon-virtual-dtor
                                           $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local>)
endfunction()
