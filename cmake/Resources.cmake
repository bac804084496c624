# The built resources folder: a copy of Resources/ kept in step with the sources, plus what the
# build generates into it (binary floor layouts).
file(GLOB_RECURSE KELDRIN_RESOURCE_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/Resources/*)
set(KELDRIN_RESOURCES_STAMP ${CMAKE_BINARY_DIR}/resources.stamp)
add_custom_command(
  OUTPUT ${KELDRIN_RESOURCES_STAMP}
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/Resources ${KELDRIN_RESOURCES_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${KELDRIN_RESOURCES_STAMP}
  DEPENDS ${KELDRIN_RESOURCE_FILES}
  COMMENT "Copying resources")
add_custom_target(resources ALL DEPENDS ${KELDRIN_RESOURCES_STAMP})
