# Puts the shipped files (teams, ballparks, help) beside the executable
# without ever replacing one the user changed: the teams and ballparks
# folders are where the user keeps and saves his own files.
#
#   cmake -DSOURCE=<assets> -DDEST=<bin> -DRECORD=<file> -P ship_assets.cmake
#
# A file missing from DEST is copied. A file present is replaced only while
# it still holds exactly what this step last put there (its hash is kept in
# RECORD, outside DEST), so a newer shipped version reaches a copy nobody
# touched; anything else there (an edited file, a link, a folder) is the
# user's and stays as it is. Each copy is written beside its place and
# renamed over it, so an interrupted build leaves no half file.
cmake_minimum_required(VERSION 3.22)

foreach(var SOURCE DEST RECORD)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "ship_assets.cmake: ${var} is not set")
  endif()
endforeach()

# What was shipped last time: one "<sha256> <relative path>" per line.
set(shipped_paths)
if(EXISTS "${RECORD}")
  file(STRINGS "${RECORD}" record_lines)
  foreach(line IN LISTS record_lines)
    if(line MATCHES "^([0-9a-f]+) (.+)$")
      string(MD5 key "${CMAKE_MATCH_2}")
      set(shipped_${key} "${CMAKE_MATCH_1}")
      list(APPEND shipped_paths "${CMAKE_MATCH_2}")
    endif()
  endforeach()
endif()

function(ship rel)
  set(target "${DEST}/${rel}")
  get_filename_component(folder "${target}" DIRECTORY)
  file(MAKE_DIRECTORY "${folder}")
  file(COPY_FILE "${SOURCE}/${rel}" "${target}.shipping")
  file(RENAME "${target}.shipping" "${target}")
endfunction()

file(GLOB_RECURSE files RELATIVE "${SOURCE}" LIST_DIRECTORIES false "${SOURCE}/*")
foreach(rel IN LISTS files)
  set(target "${DEST}/${rel}")
  file(SHA256 "${SOURCE}/${rel}" hash)
  string(MD5 key "${rel}")
  if(NOT EXISTS "${target}" AND NOT IS_SYMLINK "${target}")
    ship("${rel}")
  elseif(IS_SYMLINK "${target}" OR IS_DIRECTORY "${target}")
    continue()
  else()
    file(SHA256 "${target}" present)
    if(present STREQUAL hash)
      # Already as shipped: recorded, so a later version may replace it.
    elseif(DEFINED shipped_${key} AND present STREQUAL "${shipped_${key}}")
      ship("${rel}")
    else()
      continue()
    endif()
  endif()
  if(NOT DEFINED shipped_${key})
    list(APPEND shipped_paths "${rel}")
  endif()
  set(shipped_${key} "${hash}")
endforeach()

file(MAKE_DIRECTORY "${DEST}/gamedata")

set(record_text "")
list(REMOVE_DUPLICATES shipped_paths)
foreach(rel IN LISTS shipped_paths)
  string(MD5 key "${rel}")
  string(APPEND record_text "${shipped_${key}} ${rel}\n")
endforeach()
file(WRITE "${RECORD}.writing" "${record_text}")
file(RENAME "${RECORD}.writing" "${RECORD}")
