# Debian packages built by CPack, one per component: `game` gives the package quorvex; every service is a
# component and a package of its own, declared below with qv_service_package (binary, default data, a
# systemd unit running as the service's own system user, maintainer scripts that create that user).
#   cmake --build build/release --target package     ->  build/release/packages/*.deb
include(GNUInstallDirs)

set(QV_PACKAGING_DIR ${CMAKE_SOURCE_DIR}/packaging)
set(QV_PACKAGE_MAINTAINER "Quorvex developers <dev@quorvex.org>")
set(QV_PACKAGE_COMPONENTS "")

# The copyright file and the Debian changelog every package carries.
function(qv_package_docs component package)
  set(QV_PACKAGE ${package})
  set(changelog ${CMAKE_BINARY_DIR}/packaging/${package}/changelog.Debian)
  configure_file(${QV_PACKAGING_DIR}/changelog.Debian.in ${changelog} @ONLY)
  execute_process(COMMAND gzip -9nf ${changelog} RESULT_VARIABLE zipped)
  if(NOT zipped EQUAL 0)
    message(FATAL_ERROR "gzip could not compress ${changelog}")
  endif()
  install(FILES ${QV_PACKAGING_DIR}/copyright ${changelog}.gz
          DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${package} COMPONENT ${component})
endfunction()

# A systemd unit whose @QV_BINDIR@ and @QV_DATADIR@ are filled at install time, so the unit names the
# prefix the files really go to (/usr in a package, /usr/local by cmake --install).
function(qv_install_unit component template unit)
  install(CODE "
    set(QV_BINDIR \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
    set(QV_DATADIR \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}\")
    set(unit_file \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/lib/systemd/system/${unit}\")
    message(STATUS \"Installing: \${unit_file}\")
    configure_file(\"${template}\" \"\${unit_file}\" @ONLY)
    file(CHMOD \"\${unit_file}\" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)"
    COMPONENT ${component})
endfunction()

# A service package: COMPONENT is the name its install() rules use, PACKAGE the Debian package, USER the
# system user it runs as, UNIT the unit template beside its sources.
macro(qv_service_package component)
  cmake_parse_arguments(QV_SERVICE "" "PACKAGE;USER;UNIT;SUMMARY;DESCRIPTION;DEPENDS" "" ${ARGN})
  string(TOUPPER ${component} upper)
  get_filename_component(unit_name ${QV_SERVICE_UNIT} NAME)
  string(REGEX REPLACE "\\.in$" "" QV_SERVICE_UNIT_NAME ${unit_name})
  qv_install_unit(${component} ${QV_SERVICE_UNIT} ${QV_SERVICE_UNIT_NAME})
  qv_package_docs(${component} ${QV_SERVICE_PACKAGE})
  set(QV_SERVICE_UNIT ${QV_SERVICE_UNIT_NAME})
  set(scripts_dir ${CMAKE_BINARY_DIR}/packaging/${QV_SERVICE_PACKAGE})
  foreach(script postinst prerm postrm)
    configure_file(${QV_PACKAGING_DIR}/service-${script}.in ${scripts_dir}/${script} @ONLY
                   FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  endforeach()
  set(CPACK_DEBIAN_${upper}_PACKAGE_NAME ${QV_SERVICE_PACKAGE})
  set(CPACK_DEBIAN_${upper}_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_${upper}_PACKAGE_SECTION net)
  set(CPACK_DEBIAN_${upper}_PACKAGE_DEPENDS "adduser${QV_SERVICE_DEPENDS}")
  set(CPACK_DEBIAN_${upper}_PACKAGE_CONTROL_EXTRA ${scripts_dir}/postinst ${scripts_dir}/prerm ${scripts_dir}/postrm)
  set(CPACK_DEBIAN_${upper}_PACKAGE_CONTROL_STRICT_PERMISSION TRUE)
  set(CPACK_COMPONENT_${upper}_DESCRIPTION "${QV_SERVICE_SUMMARY}\n${QV_SERVICE_DESCRIPTION}")
  list(APPEND QV_PACKAGE_COMPONENTS ${component})
endmacro()

# The game: program, assets beside it under share/quorvex (found there by AssetsLocation), the desktop
# entry, its icon in the hicolor theme and the AppStream metainfo.
configure_file(${QV_PACKAGING_DIR}/org.quorvex.Quorvex.metainfo.xml ${CMAKE_BINARY_DIR}/packaging/org.quorvex.Quorvex.metainfo.xml @ONLY)
install(FILES ${QV_PACKAGING_DIR}/quorvex.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT game)
install(FILES ${CMAKE_SOURCE_DIR}/assets/sprites/AppIcon.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/128x128/apps
        RENAME quorvex.png COMPONENT game)
install(FILES ${CMAKE_BINARY_DIR}/packaging/org.quorvex.Quorvex.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo
        COMPONENT game)
qv_package_docs(game quorvex)
set(CPACK_DEBIAN_GAME_PACKAGE_NAME quorvex)
set(CPACK_DEBIAN_GAME_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_GAME_PACKAGE_SECTION games)
set(CPACK_DEBIAN_GAME_PACKAGE_DEPENDS "fonts-noto-core, fonts-noto-cjk")
set(CPACK_COMPONENT_GAME_DESCRIPTION "three-lane endless runner
Run along three lanes that never end, dodge trains and barriers, collect
coins and keys and pick up power-ups while a chaser follows every stumble.
Upgrades, characters, hoverboards, mystery boxes, daily missions and online
races of two players; eleven interface languages.")
list(APPEND QV_PACKAGE_COMPONENTS game)

qv_service_package(service
  PACKAGE quorvex-service
  USER quorvex-service
  UNIT ${CMAKE_SOURCE_DIR}/services/web/quorvex-service.service.in
  SUMMARY "Quorvex web service"
  DESCRIPTION "The game's web service: scores, country and race boards, daily missions
and challenges and the country lookup, over HTTP, with SQLite by default or
PostgreSQL. Runs as a systemd service under its own system user."
  DEPENDS ", gmt-dcw")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorvex)
set(CPACK_PACKAGE_VENDOR "Quorvex developers")
set(CPACK_PACKAGE_CONTACT ${QV_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/packages)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The units are written at install time from the prefix, which must then be the package's.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL ${QV_PACKAGE_COMPONENTS})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${QV_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://quorvex.org/)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
include(CPack)
