# cmake -DDEST=<folder> -DASSETS=<asset folder> -DGLOBS=<a|b|c> -P CollectSeeds.cmake
# Fills DEST afresh with the files of the built asset folder that the globs match (none: left empty).
file(REMOVE_RECURSE ${DEST})
file(MAKE_DIRECTORY ${DEST})
string(REPLACE "|" ";" globs "${GLOBS}")
foreach(glob ${globs})
  file(GLOB_RECURSE found LIST_DIRECTORIES false ${ASSETS}/${glob})
  if(NOT found)
    message(FATAL_ERROR "no seed file matches ${ASSETS}/${glob}")
  endif()
  foreach(file ${found})
    # One flat folder: a digest of the full path keeps files of one name apart.
    string(MD5 key "${file}")
    string(SUBSTRING ${key} 0 8 key)
    get_filename_component(base ${file} NAME)
    configure_file(${file} ${DEST}/${key}-${base} COPYONLY)
  endforeach()
endforeach()
