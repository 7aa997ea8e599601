# The hardening Debian builds its packages with (dpkg-buildflags with
# hardening=+all): fortified libc calls, stack protector, full RELRO with
# immediate binding, and position-independent executables. On by default so
# that the package made from an ordinary build is hardened; a distribution
# that passes its own flags can turn it off.
option(HUELOOM_HARDENING "Build with the distribution's hardening flags" ON)

# WebAssembly has no stack to smash, no libc to fortify and no ELF to relocate.
if(HUELOOM_HARDENING AND NOT HUELOOM_WEB)
  include(CheckPIESupported)
  check_pie_supported()
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  # Fortification needs the optimiser; without it glibc warns. A level given
  # in the flags already (a distribution's own) is left as it is.
  if(NOT "${CMAKE_CXX_FLAGS}" MATCHES "_FORTIFY_SOURCE")
    add_compile_definitions($<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:_FORTIFY_SOURCE=2>)
  endif()
  add_compile_options(-fstack-protector-strong)
  add_link_options(LINKER:-z,relro LINKER:-z,now)
endif()
