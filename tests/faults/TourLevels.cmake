# Puts the shipped levels and, numbered on from them, those of game/levels into one folder: "2-name.json" there becomes
# the second level after the last shipped one, however many are shipped.
#   cmake -DSHIPPED=FOLDER -DTOURS=FOLDER -DOUTPUT=FOLDER -P TourLevels.cmake
file(GLOB shipped ${SHIPPED}/*.json)
list(LENGTH shipped count)
file(REMOVE_RECURSE ${OUTPUT})
file(COPY ${shipped} DESTINATION ${OUTPUT})
file(GLOB tours RELATIVE ${TOURS} ${TOURS}/*.json)
foreach(tour ${tours})
    if(NOT tour MATCHES "^([0-9]+)(-.+)$")
        message(FATAL_ERROR "${TOURS}/${tour}: the name must begin with a number")
    endif()
    math(EXPR number "${count} + ${CMAKE_MATCH_1}")
    file(COPY_FILE ${TOURS}/${tour} ${OUTPUT}/${number}${CMAKE_MATCH_2})
endforeach()
