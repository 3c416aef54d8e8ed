# Run by `cmake --install` before the program and its modules are copied (CMakeLists.txt): makes every folder the
# install needs that is not there yet (the prefix and those above it, lib/, lib/morv9274/, bin/, share/doc/morv9274/)
# and gives each 0755, whatever the umask. install() would make them through the umask: under 077 or 027 another user
# could not reach the program, whose start the system then refuses before the program can say anything; under 002 the
# installing user's group could put a program or a module of its own there. A folder that is there already is left as it
# is, but one on the way to the program that other users (the group's members or the rest) cannot pass is named
# with the step that lets them.
#   morv_install_folder   the program's folder below the prefix (lib/morv9274)
set(morv_prefix "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
set(morv_missing "")
set(morv_folder "${morv_prefix}")
while(NOT EXISTS "${morv_folder}")
  list(PREPEND morv_missing "${morv_folder}")
  get_filename_component(morv_folder "${morv_folder}" DIRECTORY)
endwhile()
foreach(morv_below lib ${morv_install_folder} bin share share/doc share/doc/morv9274)
  if(NOT EXISTS "${morv_prefix}/${morv_below}")
    list(APPEND morv_missing "${morv_prefix}/${morv_below}")
  endif()
endforeach()
foreach(morv_folder IN LISTS morv_missing)
  file(MAKE_DIRECTORY "${morv_folder}")
  file(CHMOD "${morv_folder}" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                                    WORLD_READ WORLD_EXECUTE)
endforeach()
# Where the install is staged (DESTDIR), the folders above it are not the ones the users will pass.
if("$ENV{DESTDIR}" STREQUAL "")
  set(morv_folder "${morv_prefix}/${morv_install_folder}")
  while(1)
    execute_process(COMMAND stat -L -c %A "${morv_folder}" OUTPUT_VARIABLE morv_mode OUTPUT_STRIP_TRAILING_WHITESPACE)
    # The system judges a user of the folder's group by the group's bits alone, and every other user by the others'
    # bits: both must let them pass (o+rx alone would still shut out the group's members).
    # message() wraps its text into lines of about 80 characters, between any two words, so a step inside the text
    # would be broken apart; a line that begins with a blank is left as it stands: the step is such a line of its own,
    # to be copied whole.
    if(NOT morv_mode MATCHES "^d.....[xs]..[xt]$")
      message(WARNING "${morv_folder} is mode ${morv_mode}: the system refuses the installed program to other users; "
                      "let every user pass the folder, or install under a prefix they can reach. To let them pass:\n"
                      "  chmod go+rx ${morv_folder}\n")
    endif()
    get_filename_component(morv_parent "${morv_folder}" DIRECTORY)
    if(morv_parent STREQUAL morv_folder)
      break()
    endif()
    set(morv_folder "${morv_parent}")
  endwhile()
endif()
