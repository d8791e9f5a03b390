# The packaged build's hardening (scripts/package turns it on): position-independent executables,
# full RELRO with immediate binding, fortified C library calls and stack protection, as Debian's
# own packages are built.
option(TARVIO_HARDENED "Build with the hardening flags of a distribution package" OFF)
if(TARVIO_HARDENED)
  include(CheckPIESupported)
  check_pie_supported()
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  add_compile_options(-U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=2 -fstack-protector-strong -fstack-clash-protection)
  include(CheckCXXCompilerFlag)
  check_cxx_compiler_flag(-fcf-protection TARVIO_HAS_CF_PROTECTION) # x86 only
  if(TARVIO_HAS_CF_PROTECTION)
    add_compile_options(-fcf-protection)
  endif()
  add_link_options(-Wl,-z,relro -Wl,-z,now)
endif()
