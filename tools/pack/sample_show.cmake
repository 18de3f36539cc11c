# The target sample-show generates the sample's art and packs it, with secrets of this build folder's own, into
# CORVANE_SAMPLE_SHOW.

set(sample ${PROJECT_BINARY_DIR}/sample)
set(CORVANE_SAMPLE_SHOW ${sample}/packed CACHE INTERNAL "The packed sample show")
file(GLOB_RECURSE authored CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/*)
# Notices a removed file too.
file(CONFIGURE OUTPUT ${sample}/authored.txt CONTENT "${authored}")

add_custom_command(
    OUTPUT ${sample}/art.stamp
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${sample}/art
    COMMAND corvane-sample ${sample}/art
    COMMAND ${CMAKE_COMMAND} -E touch ${sample}/art.stamp
    DEPENDS corvane-sample
    COMMENT "Generating the sample show's art"
    VERBATIM)

# Does not depend on the packer, so that the keys stay while it changes.
add_custom_command(
    OUTPUT ${sample}/secrets.json
    COMMAND ${CMAKE_COMMAND} -E rm -f ${sample}/secrets.json
    COMMAND corvane-pack --new-secrets ${sample}/secrets.json
    VERBATIM)

add_custom_command(
    OUTPUT ${CORVANE_SAMPLE_SHOW}/control/version.json
    COMMAND corvane-pack --quiet --secrets ${sample}/secrets.json --application ${PROJECT_SOURCE_DIR}/data
            --output ${CORVANE_SAMPLE_SHOW} ${PROJECT_SOURCE_DIR}/data/sample ${sample}/art
    DEPENDS corvane-pack ${sample}/art.stamp ${sample}/secrets.json ${sample}/authored.txt ${authored}
    COMMENT "Packing the sample show"
    VERBATIM)

add_custom_target(sample-show ALL DEPENDS ${CORVANE_SAMPLE_SHOW}/control/version.json)
