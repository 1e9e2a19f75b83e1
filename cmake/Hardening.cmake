# Debian's hardening flags, as dpkg-buildflags gives them on bookworm with
# hardening=+bindnow: CPPFLAGS -D_FORTIFY_SOURCE=2; CFLAGS and CXXFLAGS
# -fstack-protector-strong -Wformat -Werror=format-security; LDFLAGS
# -Wl,-z,relro -Wl,-z,now. Executables are position-independent by the
# compiler's own default there. Every target gets them: the programs and
# their module as packaged, and the tests that run the same code.
add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security)
# Fortified functions need the optimiser; a sanitizer or fuzzer build checks
# the same accesses itself, and better.
if(NOT VELDRA_SANITIZE AND NOT VELDRA_FUZZ)
  add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
endif()
add_link_options(LINKER:-z,relro LINKER:-z,now)
