# What `cmake --install` puts where (docs/command-line.md, "Installing"):
#   <prefix>/lib/zelkova/     the programs, the Zelkova module zelkova.so and the host kit's
#                             libraries, each finding the others beside itself ($ORIGIN)
#   <prefix>/bin/             zelkova and zelkova-gui, links to the programs there
#   <prefix>/share/zelkova/   the host's installation folder: Fonts/ for shape fonts, examples/
# The programs look for modules beside themselves, so the installed tree can be moved whole.
include(GNUInstallDirs)
set(ZK_INSTALL_LIBDIR ${CMAKE_INSTALL_LIBDIR}/zelkova)

# The shared libraries and modules the layers build, in the folders given and below them.
function(zk_installed_libraries out)
  set(found)
  set(folders ${ARGN})
  while(folders)
    list(POP_FRONT folders folder)
    get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(t ${targets})
      get_target_property(type ${t} TYPE)
      if(type STREQUAL "SHARED_LIBRARY" OR type STREQUAL "MODULE_LIBRARY")
        list(APPEND found ${t})
      endif()
    endforeach()
    get_property(below DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
    list(APPEND folders ${below})
  endwhile()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

set(zk_layer_folders)
foreach(dir ${ZK_LAYERS})
  if(EXISTS ${CMAKE_SOURCE_DIR}/${dir}/CMakeLists.txt)
    list(APPEND zk_layer_folders ${CMAKE_SOURCE_DIR}/${dir})
  endif()
endforeach()
zk_installed_libraries(zk_libraries ${zk_layer_folders})

set(zk_programs zelkova_app)
if(TARGET zelkova_gui)
  list(APPEND zk_programs zelkova_gui)
endif()
set_target_properties(${zk_libraries} ${zk_programs} PROPERTIES INSTALL_RPATH "$ORIGIN")
install(TARGETS ${zk_libraries} ${zk_programs}
        RUNTIME DESTINATION ${ZK_INSTALL_LIBDIR}
        LIBRARY DESTINATION ${ZK_INSTALL_LIBDIR})

file(RELATIVE_PATH zk_bin_to_lib ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR}/zelkova)
foreach(program ${zk_programs})
  get_target_property(name ${program} OUTPUT_NAME)
  install(CODE "
    file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
    file(CREATE_LINK \"${zk_bin_to_lib}/${name}\" \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${name}\" SYMBOLIC)
    message(STATUS \"Installing: \$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${name}\")")
endforeach()

install(DIRECTORY DESTINATION ${CMAKE_INSTALL_DATADIR}/zelkova/Fonts)
install(FILES examples/site-plan.dxf examples/label-points.scr examples/annotations.dxf examples/annotations.scr
              examples/coord-table.scr examples/boundary-points.dat
        DESTINATION ${CMAKE_INSTALL_DATADIR}/zelkova/examples)
