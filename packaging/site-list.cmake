# Installs the noun list as the machine's site list: the file itself in the
# configuration folder, where an administrator edits it for every user (the
# Debian package makes it a conffile, so the edit survives upgrades), and a
# link to it in the data folder, where the menu entry starts the drill beside
# its two help texts.
#
# The configuration folder follows GNU's rule: /etc for a /usr install,
# PREFIX/etc otherwise, or CMAKE_INSTALL_SYSCONFDIR when it is absolute. It is
# worked out here, at install time, so that "cmake --install --prefix" puts
# both the list and the link under the prefix it is given.
#
# Set before it: PLURINOMS_SITE_LIST (the list in the source tree),
# PLURINOMS_SYSCONFDIR (CMAKE_INSTALL_SYSCONFDIR) and PLURINOMS_DATA_SUBDIR.
if(IS_ABSOLUTE "${PLURINOMS_SYSCONFDIR}")
    set(site_dir "${PLURINOMS_SYSCONFDIR}")
elseif(CMAKE_INSTALL_PREFIX STREQUAL "/usr")
    set(site_dir "/${PLURINOMS_SYSCONFDIR}")
else()
    set(site_dir "${CMAKE_INSTALL_PREFIX}/${PLURINOMS_SYSCONFDIR}")
endif()
set(site_dir "${site_dir}/plurinoms")
set(data_dir "${CMAKE_INSTALL_PREFIX}/${PLURINOMS_DATA_SUBDIR}")

file(INSTALL DESTINATION "${site_dir}" TYPE FILE FILES "${PLURINOMS_SITE_LIST}")
# A relative link keeps a staged tree (DESTDIR, a test's prefix) pointing at
# its own list; the Debian package's dh_link makes the one from /usr into /etc
# absolute, as policy wants.
get_filename_component(list_name "${PLURINOMS_SITE_LIST}" NAME)
file(RELATIVE_PATH target "${data_dir}" "${site_dir}/${list_name}")
set(link "$ENV{DESTDIR}${data_dir}/${list_name}")
message(STATUS "Installing: ${link} -> ${target}")
file(MAKE_DIRECTORY "$ENV{DESTDIR}${data_dir}")
file(CREATE_LINK "${target}" "${link}" SYMBOLIC)
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${link}")
