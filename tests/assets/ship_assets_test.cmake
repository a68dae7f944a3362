# The build's asset step, run as the build runs it, over a folder the user
# has worked in: what he changed stays his; what is missing, or still as
# shipped, gets the shipped version.
#
#   cmake -DSCRIPT=<tools/ship_assets.cmake> -DWORK=<scratch folder> -P ship_assets_test.cmake
cmake_minimum_required(VERSION 3.22)

set(src "${WORK}/assets")
set(dest "${WORK}/bin")
set(record "${WORK}/shipped.txt")
file(REMOVE_RECURSE "${WORK}")

function(expect_content file expected what)
  if(NOT EXISTS "${file}")
    message(SEND_ERROR "${what}: ${file} is missing")
    return()
  endif()
  file(READ "${file}" actual)
  if(NOT actual STREQUAL expected)
    message(SEND_ERROR "${what}: ${file} holds \"${actual}\", expected \"${expected}\"")
  endif()
endfunction()

function(ship)
  execute_process(COMMAND "${CMAKE_COMMAND}" -DSOURCE=${src} -DDEST=${dest} -DRECORD=${record} -P "${SCRIPT}"
                  RESULT_VARIABLE result ERROR_VARIABLE err)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "the asset step failed: ${err}")
  endif()
endfunction()

file(WRITE "${src}/teams/Alpha.csv" "alpha 1\n")
file(WRITE "${src}/teams/Beta.csv" "beta 1\n")
file(WRITE "${src}/teams/Gamma.csv" "gamma 1\n")
file(WRITE "${src}/ballparks/DEFAULT.bpk" "park 1\n")
file(WRITE "${src}/HELP.htm" "help 1\n")

# A fresh build: everything is put in place, with an empty gamedata.
ship()
expect_content("${dest}/teams/Alpha.csv" "alpha 1\n" "fresh")
expect_content("${dest}/ballparks/DEFAULT.bpk" "park 1\n" "fresh")
expect_content("${dest}/HELP.htm" "help 1\n" "fresh")
if(NOT IS_DIRECTORY "${dest}/gamedata")
  message(SEND_ERROR "fresh: no gamedata folder")
endif()

# The user edits a team, saves his layout as DEFAULT.bpk, removes a sample
# team, and puts a link where another one was.
file(WRITE "${dest}/teams/Alpha.csv" "alpha edited\n")
file(WRITE "${dest}/ballparks/DEFAULT.bpk" "my park\n")
file(REMOVE "${dest}/teams/Beta.csv")
file(WRITE "${WORK}/elsewhere/Mine.csv" "mine\n")
file(REMOVE "${dest}/teams/Gamma.csv")
file(CREATE_LINK "${WORK}/elsewhere/Mine.csv" "${dest}/teams/Gamma.csv" SYMBOLIC)
ship()
expect_content("${dest}/teams/Alpha.csv" "alpha edited\n" "an edited team")
expect_content("${dest}/ballparks/DEFAULT.bpk" "my park\n" "a layout saved over the default")
expect_content("${dest}/teams/Beta.csv" "beta 1\n" "a removed sample")
expect_content("${WORK}/elsewhere/Mine.csv" "mine\n" "the file a link names")
if(NOT IS_SYMLINK "${dest}/teams/Gamma.csv")
  message(SEND_ERROR "a link: ${dest}/teams/Gamma.csv was replaced")
endif()

# A newer version ships: it replaces only what still holds the old one.
file(WRITE "${src}/teams/Alpha.csv" "alpha 2\n")
file(WRITE "${src}/teams/Beta.csv" "beta 2\n")
file(WRITE "${src}/ballparks/DEFAULT.bpk" "park 2\n")
file(WRITE "${src}/HELP.htm" "help 2\n")
ship()
expect_content("${dest}/teams/Alpha.csv" "alpha edited\n" "an edited team, newer version shipped")
expect_content("${dest}/ballparks/DEFAULT.bpk" "my park\n" "a saved layout, newer version shipped")
expect_content("${dest}/teams/Beta.csv" "beta 2\n" "an untouched sample, newer version shipped")
expect_content("${dest}/HELP.htm" "help 2\n" "untouched help, newer version shipped")

# A folder built before the record was kept: a file holding exactly the
# shipped version is taken as shipped, anything else as the user's.
file(REMOVE "${record}")
file(WRITE "${dest}/teams/Beta.csv" "beta 2\n")
ship()
file(WRITE "${src}/teams/Beta.csv" "beta 3\n")
file(WRITE "${src}/teams/Alpha.csv" "alpha 3\n")
ship()
expect_content("${dest}/teams/Beta.csv" "beta 3\n" "an unrecorded file as shipped")
expect_content("${dest}/teams/Alpha.csv" "alpha edited\n" "an unrecorded edited file")

# Nothing half-written is left beside the files.
file(GLOB_RECURSE leftovers "${dest}/*.shipping")
if(leftovers)
  message(SEND_ERROR "left over: ${leftovers}")
endif()
