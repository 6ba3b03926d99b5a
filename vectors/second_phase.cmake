# The second phase's sources and its dot cloud, included by the vector part's
# CMakeLists.txt: sets VECTORS_SECOND_PHASE_SOURCES and the generated folder.
#
# The dot cloud is plain text beside the program (drawn by tools/dotgen,
# committed); pointconv checks it against the cloud's rules and turns it into
# an array of vertices at build time.
set(vectors_asset_dir ${CMAKE_CURRENT_SOURCE_DIR}/assets)
set(vectors_gen_root ${CMAKE_CURRENT_BINARY_DIR}/generated)
set(vectors_gen_dir ${vectors_gen_root}/vectors/assets)
file(MAKE_DIRECTORY ${vectors_gen_dir})

# 2000 distinct points in the cube -2000..2000, within 5 units of each face,
# and evenly spread: every one of 4x4x4 boxes holds between 2/3 and 3/2 of
# its share.
add_custom_command(
  OUTPUT ${vectors_gen_dir}/dot_cloud.h ${vectors_gen_dir}/dot_cloud.cpp
  COMMAND pointconv ${vectors_asset_dir}/dot_cloud.txt
          --header ${vectors_gen_dir}/dot_cloud.h --source ${vectors_gen_dir}/dot_cloud.cpp
          --include vectors/assets/dot_cloud.h --namespace vectors --symbol DotCloud
          --count 2000 --range -2000 2000 --face-gap 5 --cells 4 --spread 1.5
  DEPENDS pointconv ${vectors_asset_dir}/dot_cloud.txt
  COMMENT "Converting vectors/assets/dot_cloud.txt"
  VERBATIM)

set(VECTORS_SECOND_PHASE_SOURCES
  ${CMAKE_CURRENT_SOURCE_DIR}/after_falling_blocks.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/closing_wipe.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/dot_cloud.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/plane_spans.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/second_phase.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/sliding_square.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/square_timeline.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/tile_scene.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/wobbling_disc.cpp
  ${vectors_gen_dir}/dot_cloud.cpp
)
