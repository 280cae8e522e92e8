# Fails when a file under src/FOLDER includes a game folder that FOLDER may not see.
#   cmake -DSRC=<src dir> -DFOLDER=match "-DALLOWED=engine;arena;app;bridge;player;match" -P CheckIncludes.cmake
# Subfolders (bridge/sim, scene/art) belong to their folder. Only quoted includes of the
# form "folder/..." name a game folder; system and library headers are not checked.
cmake_minimum_required(VERSION 3.25)
set(GAME_FOLDERS engine arena app bridge player match meta scene headless)

file(GLOB_RECURSE files "${SRC}/${FOLDER}/*.h" "${SRC}/${FOLDER}/*.cpp")
set(offences "")
foreach(file ${files})
  file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"/]+/")
  foreach(line ${lines})
    string(REGEX REPLACE "^[^\"]*\"([^\"/]+)/.*$" "\\1" target "${line}")
    if(target IN_LIST GAME_FOLDERS AND NOT target IN_LIST ALLOWED)
      file(RELATIVE_PATH where "${SRC}" "${file}")
      string(APPEND offences "  ${where}: ${line}\n")
    endif()
  endforeach()
endforeach()
if(offences)
  message(FATAL_ERROR "src/${FOLDER} may include only ${ALLOWED}; these reach above it:\n${offences}")
endif()
