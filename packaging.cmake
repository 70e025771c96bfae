# The Debian package: `cpack -G DEB` in a build directory makes homefin_<version>_<arch>.deb with
# stripped programs and the runtime libraries they need as its dependencies, and beside it
# homefin-dbgsym_<version>_<arch>.ddeb with their debug information (by build id, for gdb).
set(CPACK_PACKAGE_NAME homefin)
set(CPACK_PACKAGE_VENDOR "homefin")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "home-finance suite for the terminal")
set(CPACK_PACKAGE_DESCRIPTION "Keyboard-driven programs on an 80 x 25 text screen for a household's
books: accounts, cheques and deposits, search, reconciliation, reports,
and a register of assets and liabilities.")
set(CPACK_PACKAGE_CONTACT "homefin maintainers <maintainers@homefin.example.org>")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The terminal descriptions that ncurses reads at run time (an essential package: Debian's
# rules ask for a version all the same).
set(CPACK_DEBIAN_PACKAGE_DEPENDS "ncurses-base (>= 6)")
set(CPACK_DEBIAN_DEBUGINFO_PACKAGE ON)
set(CPACK_GENERATOR DEB)
include(CPack)
