# The tutorial's films are recorded from the game itself. They follow their script, not every change of the code:
# delete them to have them taken again. A cross-build cannot run what it builds at any speed, and goes without.
if(CMAKE_CROSSCOMPILING)
    return()
endif()

set(films ${CMAKE_BINARY_DIR}/share/kerbside/tutorial)
set(lessons ${PROJECT_SOURCE_DIR}/src/content/tutorial/lessons.play)
file(MAKE_DIRECTORY ${films})
add_custom_command(
    OUTPUT ${films}/1.ogv ${films}/2.ogv ${films}/3.ogv
    COMMAND playtest --size 800x450 ${lessons}
    DEPENDS ${lessons}
    WORKING_DIRECTORY ${films}
    COMMENT "Filming the tutorial")
add_custom_target(tutorial ALL DEPENDS ${films}/1.ogv)
add_dependencies(game tutorial)
install(DIRECTORY ${films} DESTINATION share/kerbside)
