# Warnings, sanitizers and the include root shared by every target of the project.
function(pinropes_apply_options target)
  target_compile_options(${target} INTERFACE -Wall -Wextra -Wpedantic)
  if(PINROPES_WERROR)
    # g++ 12 reports false -Wrestrict positives in optimised std::string code.
    target_compile_options(${target} INTERFACE -Werror -Wno-error=restrict -Wno-restrict)
  endif()
  if(PINROPES_SANITIZE)
    set(san -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_compile_options(${target} INTERFACE ${san})
    target_link_options(${target} INTERFACE ${san})
  endif()
  target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR})
endfunction()

# Copies config/ next to the executables so they find it without --config-dir.
function(pinropes_copy_config target)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_SOURCE_DIR}/config $<TARGET_FILE_DIR:${target}>/config
    VERBATIM)
endfunction()

# Adds every direct subfolder of the current folder that has a CMakeLists.txt, in name order.
function(pinropes_add_component_folders)
  file(GLOB entries LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT entries)
  foreach(entry ${entries})
    if(IS_DIRECTORY ${entry} AND EXISTS ${entry}/CMakeLists.txt)
      add_subdirectory(${entry})
    endif()
  endforeach()
endfunction()
